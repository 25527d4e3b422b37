/*
 * Lays a root canvas over the screen and draws the graphics below it. Enabling enters the canvas
 * in the registry, which lays it out, and in the render service as a layer. DrawScreenSpace then
 * adapts the layout to the frame's size, walks the object tree for graphics and draws them in the
 * order found. Whether a canvas is a root is worked out from its parents on each call, not stored.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicDrawer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// The walk starts at the parent, so a canvas never finds itself. Disabled canvases count too: a
// canvas below a disabled one stays nested and does not draw by itself.
const Canvas* ParentCanvas(const Canvas& canvas) {
    for (Transform* t = canvas.transform().Parent(); t; t = t->Parent()) {
        if (const auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

void CollectGraphics(const Transform& t, bool isRoot, std::vector<Graphic*>& out) {
    const GameObject& go = t.gameObject();
    if (!go.ActiveSelf()) return;
    if (!isRoot) {
        // Returning here drops the whole subtree of a disabled nested canvas, not just the
        // graphics on its own object.
        if (const auto* nested = go.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
    }
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (g->IsActiveAndEnabled()) out.push_back(g);
    }
    for (const Transform* child : t.Children()) CollectGraphics(*child, false, out);
}
}  // namespace

void Canvas::OnEnable() {
    World& world = World::Current();
    world.Service<CanvasRegistry>().Register(*this);
    world.Service<RenderService>().AddScreenSpaceLayer(*this);
}

void Canvas::OnDisable() {
    World& world = World::Current();
    if (auto* registry = world.FindService<CanvasRegistry>()) registry->Unregister(*this);
    if (auto* render = world.FindService<RenderService>()) render->RemoveScreenSpaceLayer(*this);
}

void Canvas::DrawScreenSpace(DrawList& list) {
    if (!IsRootCanvas()) return;
    LayOutForScreen(
        {static_cast<float>(list.TargetWidth()), static_cast<float>(list.TargetHeight())});
    const float reference = ReferencePixelsPerUnit();
    bool maskCleared = false;
    // The mask is cleared only when the first graphic that writes or obeys one comes up, so a
    // canvas without masks never pays for it.
    for (const Graphic* graphic : GraphicsInDrawOrder()) {
        // Each canvas starts its masks afresh, whatever was drawn before it.
        if (!maskCleared &&
            (graphic->WritesMask() || graphic->GetMaskInteraction() != MaskInteraction::None)) {
            list.ClearMask();
            maskCleared = true;
        }
        GraphicDrawer drawer(list, *graphic, scaleFactor_, reference);
        if (drawer.Visible()) graphic->Draw(drawer);
    }
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas());
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* up = ParentCanvas(*root)) root = up;
    return *root;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransformOf(*this);
}

float Canvas::ScaleFactor() const {
    return RootCanvas().scaleFactor_;
}

float Canvas::ReferencePixelsPerUnit() const {
    const auto* scaler = RootCanvas().GetComponent<CanvasScaler>();
    return scaler ? scaler->ReferencePixelsPerUnit() : 100.0f;
}

void Canvas::LayOutForScreen(Vector2 screenSize) {
    if (!IsRootCanvas()) return;
    const auto* scaler = GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactorFor(screenSize) : 1.0f;
    // The registry calls this every frame, so an unchanged layout must end here cheaply.
    if (screenSize == screenSize_ && scale == scaleFactor_) return;
    screenSize_ = screenSize;
    scaleFactor_ = scale;
    RectTransform& rect = rectTransform();
    rect.SetLocalScale({scale, scale, scale});
    rect.SetPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0});
    rect.SetPivot({0.5f, 0.5f});
    // Dividing by the scale gives the size in canvas units. A 540 x 960 screen at scale 0.5 gets a
    // 1080 x 1920 rectangle, which the local scale shrinks back to 540 x 960 pixels around the
    // centre (270, 480).
    rect.SetSizeDelta(screenSize / scale);
}

void Canvas::RefreshLayout() {
    const Vector2 screen = screenSize_;
    // Zeroing the stored size defeats the early return in LayOutForScreen. A canvas that was not
    // laid out before takes the registry's screen size instead.
    screenSize_ = {0, 0};
    if (screen != Vector2(0, 0)) {
        LayOutForScreen(screen);
    } else if (auto* registry = World::Current().FindService<CanvasRegistry>()) {
        LayOutForScreen(registry->ScreenSize());
    }
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    // CollectGraphics tests each object's own active flag on the way down, so inactive ancestors
    // of the canvas have to be ruled out here.
    if (gameObject().ActiveInHierarchy()) CollectGraphics(transform(), true, graphics);
    return graphics;
}

}  // namespace Engine
