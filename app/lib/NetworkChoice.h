#pragma once
// The run's network: the system's reachability, or none at all for --offline.
#include <memory>

#include "engine/services/NetworkReachability.h"

namespace Engine {
class World;
}

namespace Game::App {

void UseNetwork(Engine::World& world, bool offline);

// What the platform the game is built for knows of the network: the operating system's
// interfaces on the desktop (SystemNetwork.cpp), navigator.onLine in a browser
// (app/web/SystemNetwork.cpp).
std::unique_ptr<Engine::NetworkBackend> SystemNetwork();

}  // namespace Game::App
