#pragma once
// The operating system's answer: reachable over the local network while any interface
// other than loopback is up, running and has an address. (A desktop cannot tell a
// carrier's data network apart, so it never reports one.)
#include "engine/services/NetworkReachability.h"

namespace Engine {

class NetworkOsBackend : public NetworkBackend {
public:
    NetworkReachability Reachability() const override;
};

}  // namespace Engine
