#pragma once
// A network whose reachability a test switches: it answers with the value it watches.
#include "engine/services/NetworkReachability.h"

namespace Testing {

class SwitchedNetwork : public Engine::NetworkBackend {
public:
    explicit SwitchedNetwork(const Engine::NetworkReachability& state) : state_(state) {}
    Engine::NetworkReachability Reachability() const override { return state_; }

private:
    const Engine::NetworkReachability& state_;
};

}  // namespace Testing
