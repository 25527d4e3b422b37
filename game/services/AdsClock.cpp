/*
 * Answers the time in seconds from a replaceable function, or from the system clock while none is
 * set.
 */
#include "game/services/AdsClock.h"

#include <chrono>

#include "engine/core/StaticState.h"

namespace Game::AdsClock {

namespace {

// An empty function means the system clock, which is also what a static reset restores.
std::function<double()>& Clock() {
    static std::function<double()> clock;
    static const Engine::StaticState::Registration reset{[] { Clock() = nullptr; }};
    return clock;
}

}  // namespace

double Now() {
    if (const std::function<double()>& clock = Clock()) return clock();
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Set(std::function<double()> clock) {
    Clock() = std::move(clock);
}

}  // namespace Game::AdsClock
