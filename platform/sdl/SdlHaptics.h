#pragma once
// The desktop's haptics: a light rumble on the first haptic device SDL finds (a game pad,
// a phone's motor); without one, the ticks are counted as unfelt.
#include <SDL_haptic.h>

#include "engine/core/Haptics.h"

namespace Engine {

class SdlHaptics : public HapticsBackend {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool HasDevice() const { return haptic_ != nullptr; }
    // Ticks asked for while no haptic device was there to feel them.
    int UnfeltTicks() const { return unfeltTicks_; }

    void Tick() override;

private:
    SDL_Haptic* haptic_ = nullptr;
    bool hapticSystem_ = false;
    int unfeltTicks_ = 0;
};

}  // namespace Engine
