/*
 * Derives a rectangle's size and anchor reference point from its parent's rectangle and its own
 * anchors, pivot and size delta. Setters of those values remember the old rectangle, change the
 * fields and call Relayout, which refreshes the cached reference and size and goes on to the
 * children if the rectangle changed. The anchored position is not stored: it is the local position
 * minus the cached reference, so that reference must be current whenever it is read or written.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Engine {

RectTransform::RectTransform() = default;

void RectTransform::SetAnchorMin(Vector2 anchor) {
    const Rect before = GetRect();
    anchorMin_ = anchor;
    Relayout(true, before);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    const Rect before = GetRect();
    anchorMax_ = anchor;
    Relayout(true, before);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Rect before = GetRect();
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout(true, before);
}

void RectTransform::SetPivot(Vector2 pivot) {
    // GetRect reads pivot_ directly, so the old rectangle must be taken first; taken later it
    // would equal the new one and the children would not follow.
    const Rect before = GetRect();
    pivot_ = pivot;
    Relayout(true, before);
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(LocalPosition()) - anchorReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 local = LocalPosition();
    const Vector2 p = anchorReference_ + position;
    SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    const Rect before = GetRect();
    sizeDelta_ = sizeDelta;
    Relayout(true, before);
}

// Moves the lower-left corner and leaves the upper-right in place. With size 100, pivot 0.5 and
// anchored position 0 the offsets are -50 and 50; setting -30 gives size 80 and position 10, so
// the upper offset is still 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    const Vector2 anchored = AnchoredPosition() + change * (Vector2(1) - pivot_);
    const Rect before = GetRect();
    sizeDelta_ -= change;
    Relayout(true, before);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    const Vector2 anchored = AnchoredPosition() + change * pivot_;
    const Rect before = GetRect();
    sizeDelta_ += change;
    Relayout(true, before);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    // With a span of 300 and a size delta of -20 the size is 280; asking for 200 makes the delta
    // -100.
    const float anchored = size_[i] - sizeDelta_[i];  // the part the anchors span
    const Rect before = GetRect();
    sizeDelta_[i] = size - anchored;
    Relayout(true, before);
}

void RectTransform::StretchToParent() {
    const Rect before = GetRect();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    Relayout(true, before);
    SetAnchoredPosition({0, 0});
}

void RectTransform::Relayout(bool keepAnchoredPosition, const Rect& before) {
    Vector2 parentMin{0, 0};
    Vector2 parentSize{0, 0};
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) {
        const Rect r = parent->GetRect();
        parentMin = {r.x, r.y};
        parentSize = {r.width, r.height};
    }
    const Vector2 reference =
        parentMin + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    // Moving by the difference of the references keeps the anchored position without computing it,
    // and leaves z alone.
    if (keepAnchoredPosition && reference != anchorReference_) {
        const Vector3 local = LocalPosition();
        const Vector2 moved = Vector2(local) + (reference - anchorReference_);
        SetLocalPosition({moved.x, moved.y, local.z});
    }
    anchorReference_ = reference;
    size_ = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    // Children depend on this rectangle in local coordinates, so a mere move of the pivot in the
    // parent needs no new layout below.
    if (GetRect() == before) return;
    for (Transform* child : Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->Relayout(true, rect->GetRect());
    }
}

// When the world position stays, the local position is left as it is and the anchored position
// absorbs the new reference.
void RectTransform::OnTransformParentChanged(bool worldPositionStays) {
    Relayout(!worldPositionStays, GetRect());
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.YMax(), 0}),
            TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.y, 0})};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    // Solve local.z = 0 along the world ray (screen x, screen y, t).
    const Matrix4 inverse = WorldToLocalMatrix();
    // Matrices are indexed column first, so these four are the row that yields local z from x, y,
    // t and 1.
    const float a = inverse[0][2];
    const float b = inverse[1][2];
    const float c = inverse[2][2];
    const float d = inverse[3][2];
    if (std::abs(c) < 1e-6f) return false;
    const float t = -(a * screenPoint.x + b * screenPoint.y + d) / c;
    const Vector4 local = inverse * Vector4(screenPoint.x, screenPoint.y, t, 1.0f);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

RectTransform& RectTransformOf(const Component& component) {
    auto* rect = dynamic_cast<RectTransform*>(&component.transform());
    if (!rect) {
        throw std::logic_error("'" + component.gameObject().Name() +
                               "' is an interface object and needs a RectTransform");
    }
    return *rect;
}

}  // namespace Engine
