#pragma once
// The desktop window: resizable (540 x 960 at first), titled "Glamoria", the portrait
// picture letterboxed in whatever shape the window takes and rendered at the window's
// pixel size (high-density displays included). F11 switches full screen.
//
// Presenting: the frame is copied into the window's own surface and only the regions the
// renderer changed are sent to the display (SDL_UpdateWindowSurfaceRects). On machines
// without a GPU this is the cheapest way to the screen: X11 gets the rectangles through
// shared memory, with no GL of any kind in between (an accelerated SDL renderer there runs
// on a software GL that scales and composites the whole window every frame). A frame that
// changed nothing sends nothing.
//
// Pacing: about sixty frames a second while the player acts (and for a moment after),
// while anything plays that comes to an end and while a routine waits frame by frame;
// twelve while only idle motion goes on (pulses, glows and spins that loop forever, a
// mascot breathing); when the last frame changed nothing and no tween plays, the loop
// sleeps until an event arrives, a routine's time comes or a quarter of a second passes
// (for components that watch the clock), and so while the application is paused (the
// last frame stays up). An event ends any wait at once. The loop idles when nothing of
// the window can be seen. Frames at the idle pace are drawn on the calling thread alone.
//
// Attach gives the world the window's screen size, a frame every frame, the mixer's
// sound (silence with a warning when the machine has no sound device), SDL's device
// (browser, clipboard) and SDL's haptics.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/RectInt.h"

#include "platform/Platform.h"
#include "platform/sdl/SdlEventTranslator.h"

namespace Engine {

class RenderTarget;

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
    SdlWindowPlatform(SDL_Window* window, const WindowSettings& settings);
    // Fits the picture to the window's current size and tells the world.
    void Refit(World& world);
    // Copies the framebuffer's rectangles (its own coordinates, y up) into the window's
    // surface and sends them to the display; everything, bars included, when whole.
    void Show(const RenderTarget& frame, std::span<const RectInt> regions, bool whole);
    void CopyRect(const RenderTarget& frame, const RectInt& r, SDL_Surface& surface) const;
    // Paints the bars beside where the frame goes.
    void FillBars(const RenderTarget& frame, SDL_Surface& surface) const;
    // How often to step: every frame while the player acts or anything plays that comes
    // to an end; at the idle pace while only idle motion goes on (tweens that loop
    // forever, frames that keep changing); not until an event (or a routine's time, or a
    // quarter of a second) while nothing moves. `untilDue`: seconds until a routine is due.
    enum class Pace { Full, Idle, Quiet };
    Pace PaceNow(World& world, double& untilDue) const;
    void WaitForEvent(double seconds);

    SDL_Window* window_;
    WindowSettings settings_;
    bool screenMaySleep_ = true;
    SdlEventTranslator events_;
    std::uint64_t changesShown_ = 0;  // the render service's FramesChanged at the last show
    bool showWhole_ = true;           // the window's pixels must all be sent again
    bool lastFrameChanged_ = true;
    bool firstFrameShown_ = false;
    World* world_ = nullptr;
    Uint64 lastFrame_ = 0;
    Uint64 lastEvent_ = 0;  // when the last event arrived
};

}  // namespace Engine
