/*
 * Holds SDL's haptic subsystem and at most one opened device for the object's lifetime, so a tick
 * either plays on that device or adds to a counter.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include "platform/sdl/SdlSubsystems.h"

namespace Engine {

namespace {
constexpr float kTickStrength = 0.3f;
constexpr Uint32 kTickMilliseconds = 18;
}  // namespace

SdlHaptics::SdlHaptics() {
    hapticSystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!hapticSystem_ || SDL_NumHaptics() < 1) return;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

SdlHaptics::~SdlHaptics() {
    if (haptic_) SDL_HapticClose(haptic_);
    // The subsystem is given back even when no device opened, and only after the device is closed.
    if (hapticSystem_) ReleaseSdlSubsystems(SDL_INIT_HAPTIC);
}

void SdlHaptics::Tick() {
    if (!haptic_ || SDL_HapticRumblePlay(haptic_, kTickStrength, kTickMilliseconds) != 0) {
        ++unfeltTicks_;
    }
}

}  // namespace Engine
