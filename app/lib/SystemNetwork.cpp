/*
 * Makes a fresh NetworkOsBackend on each call, owned by the caller alone.
 */
#include "app/lib/NetworkChoice.h"
#include "engine/services/NetworkOsBackend.h"

namespace Game::App {

std::unique_ptr<Engine::NetworkBackend> SystemNetwork() {
    return std::make_unique<Engine::NetworkOsBackend>();
}

}  // namespace Game::App
