#pragma once
// The desktop window: resizable (540 x 960 at first), titled "Glamoria", the portrait
// picture letterboxed in whatever shape the window takes and rendered at the window's
// pixel size (high-density displays included). F11 switches full screen. Each frame is
// uploaded to a streaming texture and presented; while the application is paused the
// last frame stays up, and the loop idles when nothing of the window can be seen.
//
// Attach gives the world the window's screen size, a frame every frame, the mixer's
// sound (silence with a warning when the machine has no sound device), SDL's device
// (browser, clipboard) and SDL's haptics.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/SdlEventTranslator.h"

namespace Engine {

struct WindowSettings {
    int width = 540;  // points
    int height = 960;
    // A fixed step instead of measured time (repeatable windowed runs).
    std::optional<float> fixedFrameSeconds;
};

class SdlWindowPlatform : public Platform {
public:
    static constexpr const char* kTitle = "Glamoria";

    // Null, with the reason in error, when there is no display to open a window on.
    static std::unique_ptr<SdlWindowPlatform> Open(const WindowSettings& settings,
                                                   std::string& error);
    ~SdlWindowPlatform() override;
    SdlWindowPlatform(const SdlWindowPlatform&) = delete;
    SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

    void Attach(World& world) override;
    void PumpEvents(World& world) override;
    float FrameSeconds() override;
    void Present(World& world) override;
    const char* Name() const override { return "window"; }

private:
    SdlWindowPlatform(SDL_Window* window, SDL_Renderer* renderer, const WindowSettings& settings);
    // Fits the picture to the window's current size and tells the world.
    void Refit(World& world);
    void Upload(World& world);
    void Show();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    WindowSettings settings_;
    bool screenMaySleep_ = true;
    SdlEventTranslator events_;
    std::uint64_t framesShown_ = 0;  // the render service's count at the last upload
    bool firstFrameShown_ = false;
    Uint64 lastFrame_ = 0;
};

}  // namespace Engine
