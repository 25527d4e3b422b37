/*
 * Keeps the registered cameras, renderers, masks and screen layers and turns them into frames. In
 * the render phase, if a frame is due, it builds one draw list for the screen, asks the damage
 * record which regions changed, and rasterizes only those into the framebuffer. Cameras with a
 * target texture are rendered on the spot while that list is being built, so their pictures are
 * finished before the screen itself is drawn. The registries hold plain pointers and own nothing:
 * whatever is registered must be removed before it is destroyed.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ScreenSpaceLayer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
int DefaultThreadCount() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser build without shared memory has no threads: the caller renders alone.
    return 1;
#else
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1 and
    // caps larger machines at 4.
    return static_cast<int>(std::clamp(cores, 1u, 4u));
#endif
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    // Removes every occurrence, does nothing if the item is absent, and keeps the order of the
    // rest, which decides ties in the stable sorts.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

RenderService::RenderService(World& world)
    : world_(world),
      framebuffer_(kDefaultScreenWidth, kDefaultScreenHeight, "Screen"),
      pool_(DefaultThreadCount()),
      defaultSpriteMaterial_(Material::Create(Shader::Sprite(), "Sprites-Default")) {
    hook_ = world_.AddPhaseHook(FramePhase::Render, [this] { OnRenderPhase(); });
    // The debug switch for finding what keeps the screen busy.
    if (const char* show = std::getenv("GLAMORIA_SHOW_REDRAW"); show && *show && *show != '0')
        showRedraw_ = true;
}

RenderService::~RenderService() {
    // The hook's callback captured this, so it must not stay in the world after the service is
    // gone.
    world_.RemovePhaseHook(hook_);
}

RenderService& RenderService::Current() {
    return World::Current().Service<RenderService>();
}

void RenderService::SetScreenSize(int width, int height) {
    // The damage record describes a picture of the old size, so it is dropped when either
    // dimension changes.
    if (width != framebuffer_.Width() || height != framebuffer_.Height()) damage_.Reset();
    framebuffer_.Resize(width, height);
}

void RenderService::OnRenderPhase() {
    // Runs before the early return, so idle pages are dealt with even in phases that draw no
    // frame.
    SpriteLibrary::LetIdlePagesGo();
    if (!everyFrame_ && !frameRequested_) return;
    // Cleared before rendering, so a request made while the frame is being drawn survives until
    // the next render phase.
    frameRequested_ = false;
    RenderFrameNow();
}

std::vector<Camera*> RenderService::CamerasByDepth(std::span<Camera* const> cameras) const {
    std::vector<Camera*> sorted(cameras.begin(), cameras.end());
    // Sorts a copy, lowest depth first. Cameras of equal depth keep their registration order, so
    // the one registered later draws on top.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return sorted;
}

DrawList RenderService::ScreenList(int width, int height) {
    const CameraPassInputs inputs{renderers_, masks_, sortingLayers_};
    DrawList screen(width, height);
    // Every pixel and mask byte is set by the list, never left from an earlier frame.
    screen.Clear(Color::Black());
    screen.ClearMask();
    for (Camera* camera : CamerasByDepth(cameras_)) {
        // A camera with its own target gets a separate list of that target's size and adds nothing
        // to the screen list. It is drawn whole, outside the damage tracking.
        if (RenderTarget* target = camera->TargetTexture().get()) {
            DrawList offscreen(target->Width(), target->Height());
            AddCameraPass(*camera, inputs, offscreen);
            ExecuteDrawList(offscreen, *target, pool_);
        } else {
            AddCameraPass(*camera, inputs, screen);
        }
    }
    std::vector<ScreenSpaceLayer*> layers = screenLayers_;
    std::stable_sort(layers.begin(), layers.end(),
                     [](const ScreenSpaceLayer* a, const ScreenSpaceLayer* b) {
                         return a->SortOrder() < b->SortOrder();
                     });
    // Layers are added after all cameras and so cover them, with higher sort orders on top.
    for (ScreenSpaceLayer* layer : layers) layer->DrawScreenSpace(screen);
    return screen;
}

void RenderService::RenderFrameNow() {
    const DrawList screen = ScreenList(framebuffer_.Width(), framebuffer_.Height());
    // With tracking off, the record is dropped before each update, so nothing is compared with an
    // earlier frame.
    if (!damageTracking_) damage_.Reset();
    const std::vector<RectInt>& regions = damage_.Update(screen);
    // With no changed region the framebuffer is left alone and framesChanged_ stays put, but the
    // frame still counts as rendered and the event is still raised.
    if (!regions.empty()) {
        ExecuteDrawList(screen, framebuffer_, drawAlone_ ? alone_ : pool_, regions);
        if (showRedraw_) OutlineRegions(regions);
        ++framesChanged_;
    }
    ++framesRendered_;
    frameRendered.Raise();
}

void RenderService::RenderScreenInto(RenderTarget& target) {
    // Uses the target's own size and leaves the framebuffer, the damage record and the frame
    // counters alone. Building the list still redraws cameras that have target textures.
    ExecuteDrawList(ScreenList(target.Width(), target.Height()), target, pool_);
}

void RenderService::SetDamageTracking(bool on) {
    damageTracking_ = on;
    damage_.Reset();
}

void RenderService::SetShowRedrawRegions(bool on) {
    showRedraw_ = on;
    damage_.Reset();
}

void RenderService::OutlineRegions(const std::vector<RectInt>& regions) {
    constexpr Pixel32 kOutline = 0xFFFF00FFu;  // magenta, opaque
    Texture& color = framebuffer_.color();
    for (const RectInt& r : regions) {
        // Bottom, top, left and right edges, one pixel thick. They are written without clipping,
        // so the regions must lie within the framebuffer.
        const RectInt edges[4] = {{r.x, r.y, r.width, 1},
                                  {r.x, r.YMax() - 1, r.width, 1},
                                  {r.x, r.y, 1, r.height},
                                  {r.XMax() - 1, r.y, 1, r.height}};
        for (const RectInt& e : edges) {
            for (int y = e.y; y < e.YMax(); ++y)
                std::fill_n(color.MutableRow(y) + e.x, e.width, kOutline);
            // The outline is in no draw list, so its pixels are reported to the damage record
            // separately.
            damage_.AddPending(e);
        }
    }
}

void RenderService::RenderCameras(std::span<Camera* const> cameras, RenderTarget& target) {
    const CameraPassInputs inputs{renderers_, masks_, sortingLayers_};
    DrawList list(target.Width(), target.Height());
    // All the given cameras go into one list for this target, even those with a target texture of
    // their own. No clear is added here and no screen layers are drawn.
    for (Camera* camera : CamerasByDepth(cameras)) AddCameraPass(*camera, inputs, list);
    ExecuteDrawList(list, target, pool_);
}

void RenderService::AddScreenSpaceLayer(ScreenSpaceLayer& layer) {
    // Adding a layer again changes nothing, so it is drawn once per frame.
    if (std::find(screenLayers_.begin(), screenLayers_.end(), &layer) == screenLayers_.end()) {
        screenLayers_.push_back(&layer);
    }
}

void RenderService::RemoveScreenSpaceLayer(ScreenSpaceLayer& layer) {
    Remove(screenLayers_, &layer);
}

void RenderService::Register(Camera& camera) {
    // Duplicates are not checked for: each object should register once, as a second entry would
    // add its camera pass twice.
    cameras_.push_back(&camera);
}
void RenderService::Unregister(Camera& camera) {
    Remove(cameras_, &camera);
}
void RenderService::Register(Renderer& renderer) {
    renderers_.push_back(&renderer);
}
void RenderService::Unregister(Renderer& renderer) {
    Remove(renderers_, &renderer);
}
void RenderService::Register(SpriteMask& mask) {
    masks_.push_back(&mask);
}
void RenderService::Unregister(SpriteMask& mask) {
    Remove(masks_, &mask);
}

}  // namespace Engine
