/*
 * Walks from an object up to the root and combines the enabled masks on the way, as a screen
 * rectangle for clipping or as a yes-or-no test of a point. Both questions use the same walk, so
 * they agree on which masks count.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
template <class Fn>
void ForEachMaskUp(const GameObject& object, Fn&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        for (const RectMask2D* mask : t->gameObject().GetComponents<RectMask2D>()) {
            if (mask->IsActiveAndEnabled()) visit(*mask);
        }
    }
}

// Sizes stop at zero, so rectangles that do not meet give an empty one: x spans 0 to 10 and 20 to
// 30 yield x 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

RectTransform& RectMask2D::rectTransform() const {
    return RectTransformOf(*this);
}

Rect RectMask2D::ScreenRect() const {
    const auto corners = rectTransform().GetWorldCorners();
    Vector2 lo(corners[0]);
    Vector2 hi(corners[0]);
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Rect> RectMask2D::ClipRectAt(const GameObject& object) {
    std::optional<Rect> clip;
    ForEachMaskUp(object, [&](const RectMask2D& mask) {
        const Rect r = mask.ScreenRect();
        // An unset clip means unclipped, not empty, so the first mask found is taken whole.
        clip = clip ? Intersect(*clip, r) : r;
    });
    return clip;
}

bool RectMask2D::PassesMasksAt(const GameObject& object, Vector2 screenPoint) {
    bool inside = true;
    ForEachMaskUp(object, [&](const RectMask2D& mask) {
        inside = inside && mask.rectTransform().ContainsScreenPoint(screenPoint);
    });
    return inside;
}

}  // namespace Engine
