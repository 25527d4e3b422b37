#pragma once
// The world's ad network: the local simulator, with the settings of ads.json in the
// data folder, made on first use, until something replaces it (an SDK, a test's
// simulator with its own settings):
//
//   Engine::World::Current().Service<Engine::AdBackend>().Network().Load(...);
#include <memory>

#include "engine/services/AdNetwork.h"

namespace Engine {

class World;

class AdBackend {
public:
    explicit AdBackend(World&) {}

    AdNetwork& Network();
    void SetNetwork(std::unique_ptr<AdNetwork> network) { network_ = std::move(network); }

private:
    std::unique_ptr<AdNetwork> network_;
};

}  // namespace Engine
