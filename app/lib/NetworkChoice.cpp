/*
 * Picks the backend the world's network service answers from: a fixed "not reachable" for an
 * offline run, or the operating system's own view otherwise.
 */
#include "app/lib/NetworkChoice.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/services/NetworkOsBackend.h"

namespace Game::App {

void UseNetwork(Engine::World& world, bool offline) {
    auto& network = world.Service<Engine::Network>();
    if (offline) {
        network.SetBackend(
            std::make_unique<Engine::FixedNetwork>(Engine::NetworkReachability::NotReachable));
    } else {
        network.SetBackend(std::make_unique<Engine::NetworkOsBackend>());
    }
}

}  // namespace Game::App
