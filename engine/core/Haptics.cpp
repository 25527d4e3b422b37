/*
 * Keeps the switch, the tick count and an optional backend in one static state; a tick that passes
 * the switch is counted first and then handed to the backend, if there is one.
 */
#include "engine/core/Haptics.h"

#include <utility>

#include "engine/core/StaticState.h"

namespace Engine {

namespace {

struct HapticsState {
    bool enabled = true;
    int ticks = 0;
    std::unique_ptr<HapticsBackend> backend;
};

HapticsState gHaptics;
// Assigning a fresh state turns the switch on, zeroes the count and destroys the backend, so a
// backend has to be set again after a reset.
const StaticState::Registration kReset{[] { gHaptics = HapticsState{}; }};

}  // namespace

void Haptics::SetEnabled(bool enabled) {
    gHaptics.enabled = enabled;
}

bool Haptics::Enabled() {
    return gHaptics.enabled;
}

void Haptics::Tick() {
    if (!gHaptics.enabled) return;
    ++gHaptics.ticks;
    if (gHaptics.backend) gHaptics.backend->Tick();
}

int Haptics::TickCount() {
    return gHaptics.ticks;
}

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    gHaptics.backend = std::move(backend);
}

}  // namespace Engine
