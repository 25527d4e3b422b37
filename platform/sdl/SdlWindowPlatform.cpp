#include "platform/sdl/SdlWindowPlatform.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"
#include "engine/tween/TweenManager.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlSubsystems.h"

namespace Engine {

namespace {
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
// Once the player has let go for this long and nothing that ends by itself is moving,
// all that moves is idle motion (pulses, glows and spins that loop forever, a mascot
// breathing): the world is stepped at this pace for it and the loop sleeps in between.
// Motion that slow reads as smooth at twelve pictures a second (hand-drawn animation's
// pace "on twos"); each step redraws the moving things' regions, so stepping more often
// costs in proportion and shows the eye little more.
constexpr double kSettleSeconds = 1.5;
constexpr double kIdleFrameSeconds = 1.0 / 12.0;
// While nothing of the window shows, the loop checks back this often.
constexpr Uint32 kIdleMilliseconds = 50;
// While nothing moves, it waits for an event this long at most.
constexpr double kQuietSeconds = 0.25;
constexpr float kUnknownDpi = 96;
// The bars beside the picture: the plum of the game's night sky, not a hard black.
constexpr Uint8 kBars[3] = {24, 18, 30};

// ABGR pixels as ARGB: red and blue change places (a loop the compiler vectorises).
void SwapRedAndBlue(const Uint32* __restrict from, Uint32* __restrict to, int count) {
    for (int i = 0; i < count; ++i) {
        const Uint32 p = from[i];
        to[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
}

// Both counts become doubles before the division; as integers, a 16 ms frame would come out as 0
// seconds.
double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

std::unique_ptr<SdlWindowPlatform> SdlWindowPlatform::Open(const WindowSettings& settings,
                                                           std::string& error) {
    // Fingers arrive as fingers; no mouse events made up from them, nor the other way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The window surface is the frame's way to the screen: no GL behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GetWindowSurface(window)) {
        error = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        ReleaseSdlSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The game reads keys, never typed text: no input method pops up over it.
    SDL_StopTextInput();
    return std::unique_ptr<SdlWindowPlatform>(new SdlWindowPlatform(window, settings));
}

SdlWindowPlatform::SdlWindowPlatform(SDL_Window* window, const WindowSettings& settings)
    : window_(window), settings_(settings) {
    lastFrame_ = lastEvent_ = SDL_GetPerformanceCounter();
}

SdlWindowPlatform::~SdlWindowPlatform() {
    // The haptics outlive the world; they go with SDL, not after it.
    Haptics::SetBackend(nullptr);
    SDL_DestroyWindow(window_);
    ReleaseSdlSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowPlatform::Attach(World& world) {
    std::string audioError;
    if (auto mixer = SdlAudioBackend::Open(audioError)) {
        world.Service<AudioSystem>().SetBackend(std::move(mixer));
    } else {
        Log::Warning("audio: no sound device ({}); playing silently", audioError);
    }
    world.Service<Device>().SetBackend(std::make_unique<SdlDevice>());
    Haptics::SetBackend(std::make_unique<SdlHaptics>());
    world.Service<RenderService>().SetRenderEveryFrame(true);
    world_ = &world;
    Refit(world);
}

void SdlWindowPlatform::Refit(World& world) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // The surface has the window's size in pixels.
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const int drawableWidth = surface ? surface->w : windowWidth;
    const int drawableHeight = surface ? surface->h : windowHeight;
    const Letterbox box = Letterbox::Fit(drawableWidth, drawableHeight, windowWidth, windowHeight);
    events_.SetLetterbox(box);
    float dpi = kUnknownDpi;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = kUnknownDpi;
    world.Service<InputSystem>().SetScreen(box.width, box.height, dpi);
    world.Service<RenderService>().SetScreenSize(box.width, box.height);
    showWhole_ = true;
}

void SdlWindowPlatform::PumpEvents(World& world) {
    SDL_Event event;
    SdlEventTranslator::WindowRequests requests;
    while (SDL_PollEvent(&event)) {
        events_.Translate(event, world, requests);
        lastEvent_ = SDL_GetPerformanceCounter();
    }
    if (requests.toggleFullscreen) {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        requests.resized = true;
    }
    if (requests.resized) Refit(world);
    const bool maySleep = world.Service<InputSystem>().ScreenMaySleep();
    if (maySleep != screenMaySleep_) {
        screenMaySleep_ = maySleep;
        if (maySleep) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
    }
    if (requests.exposed) showWhole_ = true;
}

SdlWindowPlatform::Pace SdlWindowPlatform::PaceNow(World& world, double& untilDue) const {
    untilDue = std::numeric_limits<double>::infinity();
    if (showWhole_) return Pace::Full;
    // Nothing steps while the application is paused.
    if (world.ApplicationPaused()) return Pace::Quiet;
    untilDue = world.routines().SecondsToNextWake();
    if (SecondsSince(lastEvent_) < kSettleSeconds || untilDue <= 0) return Pace::Full;
    const TweenManager* tweens = world.FindService<TweenManager>();
    const TweenManager::Activity activity =
        tweens ? tweens->PlayingNow() : TweenManager::Activity{};
    if (activity.ending) return Pace::Full;
    if (activity.playing || lastFrameChanged_) return Pace::Idle;
    return Pace::Quiet;
}

// Waits for an event for the given seconds at most; one that comes is taken in at once.
void SdlWindowPlatform::WaitForEvent(double seconds) {
    if (seconds <= 0) return;
    const int ms = static_cast<int>(std::min(seconds, 1.0) * 1000);
    // Leaves the event in the queue for PumpEvents.
    if (SDL_WaitEventTimeout(nullptr, ms) == 1 && world_) PumpEvents(*world_);
}

float SdlWindowPlatform::FrameSeconds() {
    double untilDue = 0;
    const Pace pace = world_ ? PaceNow(*world_, untilDue) : Pace::Full;
    if (world_) world_->Service<RenderService>().SetDrawAlone(pace != Pace::Full);
    if (events_.Invisible()) {
        SDL_Delay(kIdleMilliseconds);
    } else if (pace == Pace::Quiet) {
        WaitForEvent(std::min(untilDue, kQuietSeconds));
    } else if (pace == Pace::Idle) {
        WaitForEvent(std::min(untilDue, kIdleFrameSeconds - SecondsSince(lastFrame_)));
    } else {
        // Keep to about sixty frames a second also where presenting does not wait for the
        // display (no vertical sync, a virtual display); the first frame goes up at once.
        const double left = kTargetFrameSeconds - SecondsSince(lastFrame_);
        if (firstFrameShown_ && left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    const double measured = SecondsSince(lastFrame_);
    lastFrame_ = SDL_GetPerformanceCounter();
    return settings_.fixedFrameSeconds ? *settings_.fixedFrameSeconds
                                       : static_cast<float>(measured);
}

void SdlWindowPlatform::CopyRect(const RenderTarget& frame, const RectInt& r,
                                 SDL_Surface& surface) const {
    const Letterbox& box = events_.letterbox();
    const Texture& color = frame.color();
    const Uint32 format = surface.format->format;
    for (int y = r.y; y < r.YMax(); ++y) {
        // The framebuffer keeps its bottom row first; the window wants the top row first.
        const int windowY = box.y + (color.Height() - 1 - y);
        if (windowY < 0 || windowY >= surface.h) continue;
        const Pixel32* from = color.Row(y) + r.x;
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                             static_cast<size_t>(windowY) * surface.pitch) +
                   box.x + r.x;
        // Premultiplied pixels over the black behind them are just their colour.
        if (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888) {
            std::memcpy(to, from, static_cast<size_t>(r.width) * sizeof(Pixel32));
        } else if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888) {
            SwapRedAndBlue(from, to, r.width);
        } else {
            SDL_ConvertPixels(r.width, 1, SDL_PIXELFORMAT_ABGR8888, from, r.width * 4, format, to,
                              surface.pitch);
        }
    }
}

void SdlWindowPlatform::FillBars(const RenderTarget& frame, SDL_Surface& surface) const {
    const Letterbox& box = events_.letterbox();
    const int w = frame.Width(), h = frame.Height();
    const Uint32 color = SDL_MapRGB(surface.format, kBars[0], kBars[1], kBars[2]);
    // Above, below, left of and right of the picture, which covers the rest.
    const SDL_Rect bars[4] = {{0, 0, surface.w, box.y},
                              {0, box.y + h, surface.w, surface.h - box.y - h},
                              {0, box.y, box.x, h},
                              {box.x + w, box.y, surface.w - box.x - w, h}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(&surface, &bar, color);
    }
}

void SdlWindowPlatform::Show(const RenderTarget& frame, std::span<const RectInt> regions,
                             bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const Letterbox& box = events_.letterbox();
    // The picture must fit the surface it was fitted to (a resize not yet seen waits).
    if (box.x + frame.Width() > surface->w || box.y + frame.Height() > surface->h) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const RectInt all{0, 0, frame.Width(), frame.Height()};
    if (whole) {
        FillBars(frame, *surface);
        regions = std::span<const RectInt>(&all, 1);
    }
    std::vector<SDL_Rect> sent;
    for (const RectInt& r : regions) {
        CopyRect(frame, r, *surface);
        sent.push_back({box.x + r.x, box.y + (frame.Height() - r.YMax()), r.width, r.height});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
    }
}

void SdlWindowPlatform::Present(World& world) {
    if (events_.Invisible()) return;
    const RenderService& render = world.Service<RenderService>();
    const std::uint64_t changes = render.FramesChanged();
    lastFrameChanged_ = changes != changesShown_;
    if (changes == 0) return;  // nothing rendered yet
    if (showWhole_ || changes > changesShown_ + 1) {
        // Frames were skipped (or the window lost its pixels): send all of it.
        Show(render.Framebuffer(), {}, true);
    } else if (lastFrameChanged_) {
        Show(render.Framebuffer(), render.ChangedRegions(), false);
    } else {
        return;
    }
    changesShown_ = changes;
    showWhole_ = false;
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        Log::Message("window: first frame presented ({}x{} pixels)", render.ScreenWidth(),
                     render.ScreenHeight());
    }
}

}  // namespace Engine
