#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/sdl/SdlSubsystems.h"

namespace Engine {

namespace {
constexpr float kTickStrength = 0.3f;
constexpr Uint32 kTickMilliseconds = 18;
}  // namespace

SdlDevice::SdlDevice() {
    hapticSystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!hapticSystem_ || SDL_NumHaptics() < 1) return;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

SdlDevice::~SdlDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (hapticSystem_) ReleaseSdlSubsystems(SDL_INIT_HAPTIC);
}

void SdlDevice::HapticTick() {
    if (!haptic_ || SDL_HapticRumblePlay(haptic_, kTickStrength, kTickMilliseconds) != 0) {
        ++unfeltTicks_;
    }
}

bool SdlDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("device: could not open '{}': {}", url, SDL_GetError());
    return false;
}

std::string SdlDevice::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SdlDevice::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
