#include "platform/sdl/SdlWindowPlatform.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlSubsystems.h"

namespace Engine {

namespace {
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
// While nothing of the window shows, the loop checks back this often.
constexpr Uint32 kIdleMilliseconds = 50;
constexpr float kUnknownDpi = 96;
// The bars beside the picture: the plum of the game's night sky, not a hard black.
constexpr Uint8 kBars[3] = {24, 18, 30};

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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        ReleaseSdlSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The game reads keys, never typed text: no input method pops up over it.
    SDL_StopTextInput();
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        ReleaseSdlSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlWindowPlatform>(new SdlWindowPlatform(window, renderer, settings));
}

SdlWindowPlatform::SdlWindowPlatform(SDL_Window* window, SDL_Renderer* renderer,
                                     const WindowSettings& settings)
    : window_(window), renderer_(renderer), settings_(settings) {
    lastFrame_ = SDL_GetPerformanceCounter();
}

SdlWindowPlatform::~SdlWindowPlatform() {
    // The haptics outlive the world; they go with SDL, not after it.
    Haptics::SetBackend(nullptr);
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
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
    Refit(world);
}

void SdlWindowPlatform::Refit(World& world) {
    int drawableWidth = 0, drawableHeight = 0, windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Letterbox box = Letterbox::Fit(drawableWidth, drawableHeight, windowWidth, windowHeight);
    events_.SetLetterbox(box);
    float dpi = kUnknownDpi;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = kUnknownDpi;
    world.Service<InputSystem>().SetScreen(box.width, box.height, dpi);
    world.Service<RenderService>().SetScreenSize(box.width, box.height);
}

void SdlWindowPlatform::PumpEvents(World& world) {
    SDL_Event event;
    SdlEventTranslator::WindowRequests requests;
    while (SDL_PollEvent(&event)) events_.Translate(event, world, requests);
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
}

float SdlWindowPlatform::FrameSeconds() {
    if (events_.Invisible()) {
        SDL_Delay(kIdleMilliseconds);
    } else {
        // Keep to about sixty frames a second also where presenting does not wait for the
        // display (no vertical sync, a virtual display).
        const double left = kTargetFrameSeconds - SecondsSince(lastFrame_);
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    const double measured = SecondsSince(lastFrame_);
    lastFrame_ = SDL_GetPerformanceCounter();
    return settings_.fixedFrameSeconds ? *settings_.fixedFrameSeconds
                                       : static_cast<float>(measured);
}

void SdlWindowPlatform::Upload(World& world) {
    const RenderTarget& frame = world.Service<RenderService>().Framebuffer();
    if (!texture_ || textureWidth_ != frame.Width() || textureHeight_ != frame.Height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        // ABGR8888 is the renderer's r | g << 8 | b << 16 | a << 24 word on any byte order.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                     SDL_TEXTUREACCESS_STREAMING, frame.Width(), frame.Height());
        if (!texture_) {
            Log::Error("window: cannot make the frame's texture: {}", SDL_GetError());
            return;
        }
        // Premultiplied pixels over the black behind them are just their colour.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        textureWidth_ = frame.Width();
        textureHeight_ = frame.Height();
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    const Texture& color = frame.color();
    const size_t rowBytes = static_cast<size_t>(color.Width()) * sizeof(Pixel32);
    for (int y = 0; y < color.Height(); ++y) {
        // The framebuffer keeps its bottom row first; the window wants the top row first.
        std::memcpy(static_cast<Uint8*>(pixels) + static_cast<size_t>(y) * pitch,
                    color.Row(color.Height() - 1 - y), rowBytes);
    }
    SDL_UnlockTexture(texture_);
}

void SdlWindowPlatform::Show() {
    SDL_SetRenderDrawColor(renderer_, kBars[0], kBars[1], kBars[2], 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
        const Letterbox& box = events_.letterbox();
        const SDL_Rect where{box.x, box.y, box.width, box.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &where);
    }
    SDL_RenderPresent(renderer_);
}

void SdlWindowPlatform::Present(World& world) {
    if (events_.Invisible()) return;
    const std::uint64_t rendered = world.Service<RenderService>().FramesRendered();
    if (rendered != framesShown_) {
        Upload(world);
        framesShown_ = rendered;
    }
    Show();
    if (!firstFrameShown_ && texture_) {
        firstFrameShown_ = true;
        Log::Message("window: first frame presented ({}x{} pixels)", textureWidth_, textureHeight_);
    }
}

}  // namespace Engine
