/*
 * Swaps the backend of the world's network service: a fixed, unreachable one when offline,
 * otherwise the one SystemNetwork supplies.
 */
#include "app/lib/NetworkChoice.h"

#include "engine/core/World.h"

namespace Game::App {

void UseNetwork(Engine::World& world, bool offline) {
    auto& network = world.Service<Engine::Network>();
    if (offline) {
        network.SetBackend(
            std::make_unique<Engine::FixedNetwork>(Engine::NetworkReachability::NotReachable));
    } else {
        network.SetBackend(SystemNetwork());
    }
}

}  // namespace Game::App
