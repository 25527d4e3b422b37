/*
 * Hands addresses, pictures and clipboard text to SDL, turning a picture's path into a file URL
 * first because SDL_OpenURL takes addresses. Failures to open are logged and returned as false.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "platform/sdl/NetworkSettingsLauncher.h"

namespace Engine {

namespace {

// A file URL for the path made absolute: every byte but the unreserved ones and '/'
// escaped.
std::string FileUrl(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string url = "file://";
    for (const unsigned char c : (error ? std::filesystem::path(path) : absolute).string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

bool SdlDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("device: could not open '{}': {}", url, SDL_GetError());
    return false;
}

std::string SdlDevice::ClipboardText() {
    char* text = SDL_GetClipboardText();
    // SDL's buffer belongs to the caller, so the text is copied before it is freed; a null result
    // gives an empty string, and SDL_free accepts null.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SdlDevice::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool SdlDevice::SharePicture(const std::string& path, const std::string& /*subject*/,
                             const std::string& /*text*/) {
    if (SDL_OpenURL(FileUrl(path).c_str()) == 0) return true;
    Log::Warning("device: could not show the picture '{}': {}", path, SDL_GetError());
    return false;
}

bool SdlDevice::OpenNetworkSettings() {
    return OpenDesktopNetworkSettings();
}

}  // namespace Engine
