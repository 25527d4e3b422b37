#pragma once
// The renderer of a world: it knows the cameras, renderers, sprite masks and
// screen-space layers, owns the screen's framebuffer and the thread pool, and renders
// during FramePhase::Render - every frame when a window presents the result, otherwise
// only the frames asked for (headless runs). Reach it as world.Service<RenderService>().
//
//   auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
//   camera->SetOrthographicSize(9.6f);
//   auto* hand = GameObject::Create("Hand")->AddComponent<SpriteRenderer>();
//   hand->SetSprite(Sprite::Create(LoadPng("hand.png").texture, 100));
//   world.Service<RenderService>().RenderFrameNow();  // or RequestFrame() for this frame
//
// The UI toolkit draws over the cameras through ScreenSpaceLayer; captures render chosen
// cameras into their own RenderTarget with RenderCameras.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/ThreadPool.h"

namespace Engine {

class Camera;
class Renderer;
class ScreenSpaceLayer;
class SpriteMask;
class World;

class RenderService {
public:
    static constexpr int kDefaultScreenWidth = 540;
    static constexpr int kDefaultScreenHeight = 960;

    explicit RenderService(World& world);
    ~RenderService();
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    // The current world's service.
    static RenderService& Current();

    // ---- the screen ----
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return framebuffer_.Width(); }
    int ScreenHeight() const { return framebuffer_.Height(); }
    // What the last rendered frame left (bottom row first).
    const RenderTarget& Framebuffer() const { return framebuffer_; }

    // ---- when to render ----
    void SetRenderEveryFrame(bool everyFrame) { everyFrame_ = everyFrame; }
    bool RenderEveryFrame() const { return everyFrame_; }
    // Renders during this frame's render phase (once, however often asked).
    void RequestFrame() { frameRequested_ = true; }
    // Renders the screen now: every camera without a target texture in depth order, then
    // the screen-space layers; cameras with a target texture render into it first.
    // Only what changed since the last frame is redrawn (see FrameDamage); the pixels are
    // those a full redraw would give.
    void RenderFrameNow();
    // Raised after each screen frame.
    Signal<> frameRendered;
    std::uint64_t FramesRendered() const { return framesRendered_; }
    // Frames whose pixels differed from the one before, and the regions the last of them
    // redrew (disjoint; the window uploads only these).
    std::uint64_t FramesChanged() const { return framesChanged_; }
    const std::vector<RectInt>& ChangedRegions() const { return damage_.Regions(); }
    // Off: every frame is drawn whole (for comparison; the pixels are the same).
    void SetDamageTracking(bool on);
    bool DamageTracking() const { return damageTracking_; }
    // On: each frame outlines the regions it redrew, for finding what keeps changing (the
    // outlines are repaired the frame after). GLAMORIA_SHOW_REDRAW=1 in the environment
    // turns it on from the start.
    void SetShowRedrawRegions(bool on);
    bool ShowRedrawRegions() const { return showRedraw_; }
    // Draws the whole screen as RenderFrameNow would into target (same size as the screen),
    // leaving the screen and its damage tracking alone.
    void RenderScreenInto(RenderTarget& target);

    // Renders the given cameras (in depth order, whatever their own target) into target,
    // without the screen-space layers: offscreen captures.
    void RenderCameras(std::span<Camera* const> cameras, RenderTarget& target);

    // ---- threads ----
    int ThreadCount() const { return pool_.ThreadCount(); }
    void SetThreadCount(int threads) { pool_.SetThreadCount(threads); }
    ThreadPool& Threads() { return pool_; }
    // On: the screen is drawn on the calling thread alone (a window showing only idle
    // motion: waking the workers for its few changed pixels costs more than they save).
    void SetDrawAlone(bool alone) { drawAlone_ = alone; }

    // ---- content ----
    SortingLayers& sortingLayers() { return sortingLayers_; }
    const SortingLayers& sortingLayers() const { return sortingLayers_; }
    // The shared material sprite renderers start with.
    const MaterialPtr& DefaultSpriteMaterial() const { return defaultSpriteMaterial_; }

    void AddScreenSpaceLayer(ScreenSpaceLayer& layer);
    void RemoveScreenSpaceLayer(ScreenSpaceLayer& layer);

    // Enabled cameras, renderers and sprite masks, in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    const std::vector<SpriteMask*>& SpriteMasks() const { return masks_; }

    // ---- registration (components call these when enabled and disabled) ----
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(SpriteMask& mask);
    void Unregister(SpriteMask& mask);
    // Numbers renderers in creation order.
    std::uint64_t NextSerial() { return ++lastSerial_; }

private:
    void OnRenderPhase();
    DrawList ScreenList(int width, int height);
    void OutlineRegions(const std::vector<RectInt>& regions);
    void RenderCamera(const Camera& camera, RenderTarget& target);
    std::vector<Camera*> CamerasByDepth(std::span<Camera* const> cameras) const;

    World& world_;
    RenderTarget framebuffer_;
    ThreadPool pool_;
    ThreadPool alone_;  // no workers: everything on the caller
    bool drawAlone_ = false;
    SortingLayers sortingLayers_;
    MaterialPtr defaultSpriteMaterial_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<SpriteMask*> masks_;
    std::vector<ScreenSpaceLayer*> screenLayers_;
    std::uint64_t hook_ = 0;
    std::uint64_t framesRendered_ = 0;
    std::uint64_t framesChanged_ = 0;
    FrameDamage damage_;
    bool damageTracking_ = true;
    bool showRedraw_ = false;
    std::uint64_t lastSerial_ = 0;
    bool everyFrame_ = false;
    bool frameRequested_ = false;
};

}  // namespace Engine
