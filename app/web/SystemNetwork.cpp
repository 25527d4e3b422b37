#include "app/lib/NetworkChoice.h"
#include "platform/web/WebDevice.h"

namespace Game::App {

// The browser's answer (navigator.onLine) in place of the desktop's interface probe.
std::unique_ptr<Engine::NetworkBackend> SystemNetwork() {
    return std::make_unique<Engine::WebNetwork>();
}

}  // namespace Game::App
