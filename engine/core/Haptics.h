#pragma once
// The haptics switch: whether the game may buzz the device, and the short buzz (a
// "tick") that feedback moments ask for. A platform backend does the buzzing; without
// one (headless runs, tests) a tick is only counted. The switch starts on.
#include <memory>

namespace Engine {

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    // One short buzz of the device.
    virtual void Tick() = 0;
};

class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // One short buzz while the switch is on; nothing while it is off.
    static void Tick();
    // The ticks that got past the switch since start-up (or the last reset).
    static int TickCount();

    // Hands the buzzing to a platform backend; none leaves ticks counted only.
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);
};

}  // namespace Engine
