#pragma once
// Where things stand on the screen, for the layout tests: rectangles in screen pixels
// (from the lower-left corner), the simulated banner ad shown as the ad facade shows it,
// and every place a tap would land on: the raycast targets of the canvases and the
// colliders of the world's touchable objects.
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/services/AdBackend.h"
#include "engine/services/AdFormat.h"
#include "engine/services/AdView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

struct ScreenBox {
    float left, bottom, right, top;

    bool Overlaps(const ScreenBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    bool OnScreen(float width, float height) const {
        return right > 0 && left < width && top > 0 && bottom < height;
    }
    bool Empty() const { return right <= left || top <= bottom; }
    bool Inside(const ScreenBox& other) const {
        return left >= other.left && right <= other.right && bottom >= other.bottom &&
               top <= other.top;
    }
    void Include(const ScreenBox& other) {
        left = std::min(left, other.left);
        bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right);
        top = std::max(top, other.top);
    }
    Engine::Vector2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenBox& box) {
    return out << "(" << box.left << ", " << box.bottom << ") .. (" << box.right << ", " << box.top
               << ")";
}

inline ScreenBox BoxOf(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The graphic's rectangle inside the rect masks above it.
inline ScreenBox ClippedBoxOf(const Engine::Graphic& graphic) {
    ScreenBox box = BoxOf(graphic.rectTransform());
    if (const auto clip = Engine::RectMask2D::ClipRectAt(graphic.gameObject())) {
        box = {std::max(box.left, clip->x), std::max(box.bottom, clip->y),
               std::min(box.right, clip->XMax()), std::min(box.top, clip->YMax())};
    }
    return box;
}

// The banner as the ad facade shows it on the world's ad network; its strip on the screen.
inline ScreenBox ShowBanner(Engine::World& world) {
    constexpr const char* kUnit = "layout-banner";
    Engine::AdNetwork& network = world.Service<Engine::AdBackend>().Network();
    network.CreateView(Engine::AdFormat::Banner, kUnit);
    network.ShowView(kUnit);
    Engine::AdView* view = Engine::FindObjectOfType<Engine::AdView>();
    std::optional<ScreenBox> strip;
    for (const Engine::Graphic* graphic :
         view->gameObject().GetComponentsInChildren<Engine::Graphic>()) {
        const ScreenBox box = BoxOf(graphic->rectTransform());
        if (strip) {
            strip->Include(box);
        } else {
            strip = box;
        }
    }
    return *strip;
}

struct Tappable {
    std::string name;
    ScreenBox box;
};

inline std::ostream& operator<<(std::ostream& out, const Tappable& tappable) {
    return out << tappable.name << " at " << tappable.box;
}

// Everything on a `width` x `height` screen that takes a tap now, but the ad's own views
// and the dimmers that fill the screen behind a dialog: the raycast targets of the root
// canvases that raycast, and the enabled colliders seen through `camera` (if given).
inline std::vector<Tappable> TappablesOnScreen(float width, float height,
                                               const Engine::Camera* camera) {
    std::vector<Tappable> found;
    const auto keep = [&](std::string name, const ScreenBox& box) {
        if (box.Empty() || !box.OnScreen(width, height)) return;
        if (box.left <= 0 && box.bottom <= 0 && box.right >= width && box.top >= height) return;
        found.push_back({std::move(name), box});
    };
    for (const Engine::Graphic* graphic : Engine::FindObjectsOfType<Engine::Graphic>()) {
        if (!graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) continue;
        const Engine::Canvas* canvas = graphic->canvas();
        if (!canvas) continue;
        const Engine::Canvas& root = canvas->RootCanvas();
        const auto* raycaster = root.gameObject().GetComponent<Engine::GraphicRaycaster>();
        if (!root.IsActiveAndEnabled() || !raycaster || !raycaster->IsActiveAndEnabled()) continue;
        if (root.gameObject().GetComponent<Engine::AdView>()) continue;
        if (!Engine::CanvasGroup::BlocksRaycastsAt(graphic->gameObject())) continue;
        keep(graphic->gameObject().Name(), ClippedBoxOf(*graphic));
    }
    if (!camera) return found;
    for (const Engine::BoxCollider2D* collider :
         Engine::FindObjectsOfType<Engine::BoxCollider2D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const Engine::Vector2 half = collider->Size() / 2.0f;
        const Engine::Vector2 at = collider->Offset();
        std::optional<ScreenBox> box;
        for (const Engine::Vector2 corner : std::array<Engine::Vector2, 4>{
                 {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}}) {
            const Engine::Vector3 world =
                collider->transform().TransformPoint({at.x + corner.x, at.y + corner.y, 0});
            const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
            const ScreenBox point{screen.x, screen.y, screen.x, screen.y};
            if (box) {
                box->Include(point);
            } else {
                box = point;
            }
        }
        keep(collider->gameObject().Name(), *box);
    }
    return found;
}

}  // namespace Testing
