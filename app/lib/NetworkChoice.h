#pragma once
// The run's network: the operating system's reachability, or none at all for --offline.
namespace Engine {
class World;
}

namespace Game::App {

void UseNetwork(Engine::World& world, bool offline);

}  // namespace Game::App
