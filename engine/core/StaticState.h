#pragma once
// Process-wide state (the event bus, singletons, data blocks, remote values...) is
// reset through one entry point, so tests never leak into each other. Each owner of
// such state registers its reset function once, at static initialisation.
#include <functional>

namespace Engine::StaticState {

struct Registration {
    explicit Registration(std::function<void()> reset);
};

// Runs every registered reset, in registration order.
void ResetAll();

}  // namespace Engine::StaticState
