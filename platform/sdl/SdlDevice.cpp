#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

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
