#pragma once
// The transform of a user-interface object: a rectangle placed relative to its parent's
// rectangle.
//
// The anchors (min and max corner, as fractions of the parent rectangle) say which part
// of the parent the rectangle follows; the size delta is added to the span between them.
// The pivot (a fraction of the rectangle itself) is the point the rectangle turns and
// scales about, and the anchored position is the pivot's offset from the anchor reference
// point (the point of the anchor span at the pivot's fractions). A parent that has no
// rectangle counts as an empty one at its origin.
//
// The local position of the transform stays the one truth for where the pivot is, so
// plain moves (tweens, SetPosition) and anchored moves mix freely. When the parent's
// rectangle, the anchors or the pivot change, the local position follows so that the
// anchored position is kept; children are laid out again at once.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);

    // The lower-left and upper-right corners relative to the anchor corners.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vector2(1) - pivot_); }
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local coordinates, with the pivot at the origin.
    Rect GetRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    Vector2 Size() const { return size_; }
    // Sets the size along one axis by changing the size delta only.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on the parent's corners with no offsets: the rectangle covers the parent.
    void StretchToParent();

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Where the ray straight into the screen through a point (screen pixels, which are
    // the world units of screen-space canvases) meets the rectangle's plane, in local
    // coordinates. False when the plane is seen edge-on.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

protected:
    void OnTransformParentChanged(bool worldPositionStays) override;

private:
    // Recomputes the anchor reference and the size from the parent's rectangle; with
    // keepAnchoredPosition the local position moves along with the reference. Children
    // are laid out again when the rectangle differs from `before`.
    void Relayout(bool keepAnchoredPosition, const Rect& before);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchorReference_{0, 0};  // in the parent's local plane
    Vector2 size_{100, 100};
};

// The rectangle of an interface component's object; throws std::logic_error when the
// object was made with a plain Transform.
RectTransform& RectTransformOf(const Component& component);

}  // namespace Engine
