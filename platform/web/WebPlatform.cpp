/*
 * Connects a world to the browser page through a file-wide world pointer and screen height, which
 * the exported C functions need because the page calls them without an object. Attach sets both,
 * installs the backends, then tells the page to start listening. From then on, input goes straight
 * from the page into the InputSystem queue, so PumpEvents has nothing to do. In the other
 * direction, Present flips each newly rendered frame into a buffer and hands it to the page. The
 * destructor cuts the global links again.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"
#include "engine/storage/WholeFile.h"
#include "platform/web/WebAudioBackend.h"
#include "platform/web/WebDevice.h"

namespace Engine {

namespace {

// The world the page's events go to while a platform is attached.
World* gWorld = nullptr;
int gScreenHeight = 0;

// Turns the page's downward y into the engine's upward one: with a height of 960, a y of 100
// becomes 860.
Vector2 ScreenPoint(float x, float y) {
    return {x, static_cast<float>(gScreenHeight) - y};
}

// Events that arrive while no world is attached are dropped.
void Queue(const InputEvent& event) {
    if (gWorld) gWorld->Service<InputSystem>().Queue(event);
}

std::optional<MouseButton> ButtonFromPage(int button) {
    switch (button) {
        case 0:
            return MouseButton::Left;
        case 1:
            return MouseButton::Middle;
        case 2:
            return MouseButton::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The page's events, called by page.js.
extern "C" {
EMSCRIPTEN_KEEPALIVE void glamoria_mouse_button(int button, int down, float x, float y) {
    if (const auto which = ButtonFromPage(button))
        Queue(MouseButtonEvent{*which, down != 0, ScreenPoint(x, y)});
}
EMSCRIPTEN_KEEPALIVE void glamoria_mouse_move(float x, float y) {
    Queue(MouseMoveEvent{ScreenPoint(x, y)});
}
EMSCRIPTEN_KEEPALIVE void glamoria_wheel(int notches) {
    Queue(MouseWheelEvent{{0, static_cast<float>(notches)}});
}
// The phase is cast unchecked, so the page's numbers must match the values of TouchPhase.
EMSCRIPTEN_KEEPALIVE void glamoria_finger(int finger, int phase, float x, float y) {
    Queue(FingerEvent{finger, static_cast<TouchPhase>(phase), ScreenPoint(x, y)});
}
EMSCRIPTEN_KEEPALIVE void glamoria_key(int key, int down) {
    if (key == 1) Queue(KeyEvent{KeyCode::Escape, down != 0});
}
EMSCRIPTEN_KEEPALIVE void glamoria_visible(int visible) {
    if (gWorld) gWorld->SetApplicationPaused(visible == 0);
}
}

WebPlatform::WebPlatform(const PageSettings& settings) : settings_(settings) {}

// Clearing the pointer makes later page events do nothing; the haptics backend and persist hook
// are static, so they would otherwise outlive this object.
WebPlatform::~WebPlatform() {
    gWorld = nullptr;
    Haptics::SetBackend(nullptr);
    WholeFile::SetPersist(nullptr);
}

void WebPlatform::Attach(World& world) {
    gWorld = &world;
    gScreenHeight = settings_.height;
    world.Service<InputSystem>().SetScreen(settings_.width, settings_.height, settings_.dpi);
    RenderService& render = world.Service<RenderService>();
    render.SetScreenSize(settings_.width, settings_.height);
    render.SetRenderEveryFrame(true);
    if (auto audio = WebAudioBackend::Open()) {
        world.Service<AudioSystem>().SetBackend(std::move(audio));
    } else {
        Log::Warning("audio: this browser has no Web Audio; playing silently");
    }
    world.Service<Device>().SetBackend(std::make_unique<WebDevice>());
    Haptics::SetBackend(std::make_unique<WebHaptics>());
    WholeFile::SetPersist([] { EM_ASM(Module.glamoria.storage.persist()); });
    // Comes after the world and height are set, since an event queued earlier would be lost or
    // flipped against a height of 0.
    EM_ASM(Module.glamoria.listen());
    // Read last, so the first measured frame leaves out the setup time above.
    lastFrame_ = emscripten_get_now();
}

void WebPlatform::PumpEvents(World& /*world*/) {
    // The page's events were queued on the input system as they arrived.
}

float WebPlatform::FrameSeconds() {
    const double now = emscripten_get_now();
    const double measured = (now - lastFrame_) / 1000.0;
    // Updated even when a fixed step is returned; the clock counts milliseconds, so a 16 ms gap
    // measures as 0.016.
    lastFrame_ = now;
    return settings_.fixedFrameSeconds ? *settings_.fixedFrameSeconds
                                       : static_cast<float>(measured);
}

void WebPlatform::Present(World& world) {
    const RenderService& render = world.Service<RenderService>();
    // Without a newly rendered frame the canvas keeps its picture, and the timing totals don't
    // count the call.
    if (render.FramesRendered() == framesShown_) return;
    framesShown_ = render.FramesRendered();
    const double start = emscripten_get_now();
    const Texture& color = render.Framebuffer().color();
    const int width = color.Width(), height = color.Height();
    rows_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The framebuffer keeps its bottom row first; the canvas wants the top row first.
        // Premultiplied pixels over black are their colour, so each is shown opaque.
        const Pixel32* source = color.Row(height - 1 - y);
        std::uint32_t* target = rows_.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        // Setting the top byte forces full alpha: 0x80402010 becomes 0xff402010.
        std::transform(source, source + width, target,
                       [](std::uint32_t pixel) { return pixel | 0xff000000u; });
    }
    EM_ASM({ Module.glamoria.present($0, $1, $2); }, rows_.data(), width, height);
    presentMilliseconds_ = emscripten_get_now() - start;
    presentMillisecondsTotal_ += presentMilliseconds_;
    ++presents_;
}

}  // namespace Engine
