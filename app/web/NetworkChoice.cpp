#include "app/lib/NetworkChoice.h"

#include <memory>

#include "engine/core/World.h"
#include "platform/web/WebDevice.h"

namespace Game::App {

// The browser's answer (navigator.onLine) in place of the desktop's interface probe.
void UseNetwork(Engine::World& world, bool offline) {
    auto& network = world.Service<Engine::Network>();
    if (offline) {
        network.SetBackend(
            std::make_unique<Engine::FixedNetwork>(Engine::NetworkReachability::NotReachable));
    } else {
        network.SetBackend(std::make_unique<Engine::WebNetwork>());
    }
}

}  // namespace Game::App
