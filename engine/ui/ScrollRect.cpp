/*
 * Scrolls a content rectangle behind a view by dragging, momentum and elastic return. Drag events
 * place the content straight from the pointer, while LateUpdate measures the drag's speed and,
 * after release, lets it run on, springs back or clamps. Both rely on CalculateOffset, the
 * correction that would close a gap between content and view edges. LateUpdate ends by comparing
 * with the state saved by UpdatePrevData and raises onValueChanged on a difference, whoever caused
 * it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmoothDamp.h"

namespace Engine {

namespace {
// How far content pulled `overStretch` past its end shows: less and less of the pull.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but stays below it: a pull of 100 in a view of 200 shows
    // about 43.
    const float shown = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return std::copysign(shown, overStretch);
}
}  // namespace

RectTransform& ScrollRect::ViewRect() const {
    return viewport_ ? *viewport_ : RectTransformOf(*this);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = ViewRect().GetRect();
    return {{r.x, r.y}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    if (!content) return {};
    const RectTransform& view = ViewRect();
    // Starting inside out lets the first corner set both ends.
    Bounds b{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector2 p(view.InverseTransformPoint(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    const Bounds viewBounds = ViewBounds();
    const Vector2 excess = viewBounds.Size() - b.Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0) continue;
        // Content shorter than the view is padded to the view's size, and the pivot decides where
        // the padding goes. Content from 0 to 100 with pivot 1 in a view of 300 becomes -200 to
        // 100: the upper edge holds.
        const float centre =
            (b.min[axis] + b.max[axis]) * 0.5f - excess[axis] * (content->Pivot()[axis] - 0.5f);
        const float half = viewBounds.Size()[axis] * 0.5f;
        b.min[axis] = centre - half;
        b.max[axis] = centre + half;
    }
    return b;
}

// Returns how far content moved by delta must still move to cover the view. With a view from 0 to
// 300 and content from 20 to 420, x gives -20. The small tolerance keeps rounding errors from
// counting as gaps.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min += delta;
    content.max += delta;
    if (horizontal_) {
        const float minOffset = view.min.x - content.min.x;
        const float maxOffset = view.max.x - content.max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        const float minOffset = view.min.y - content.min.y;
        const float maxOffset = view.max.y - content.max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 normalized{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // With nothing hidden the division below would be by about zero, so the answer is just one
        // end or the other.
        if (hidden <= 0.001f) {
            normalized[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
        } else {
            normalized[axis] = (view.min[axis] - content.min[axis]) / hidden;
        }
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

void ScrollRect::SetNormalizedAxis(float position, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Reverses NormalizedPosition: content 1000 long in a view from 0 to 300 hides 700, so
    // position 0.5 puts its lower edge at -350.
    const float wantedMin = view.min[axis] - position * hidden;
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] += wantedMin - bounds.min[axis];
    content->SetAnchoredPosition(anchored);
    velocity_[axis] = 0;
}

// Moves the content without disturbing a drag or its measured speed: the drag's start and the
// saved state move along, so the next OnDrag does not undo the shift and LateUpdate does not take
// it for pointer movement.
void ScrollRect::ShiftContent(Vector2 delta) {
    RectTransform* content = content_.Get();
    if (!content) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    contentStartPosition_ += delta;
    prevPosition_ += delta;
    prevContentBounds_.min += delta;
    prevContentBounds_.max += delta;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!content) return;
    // A failed conversion leaves its output untouched, so the start point of an earlier drag is
    // cleared first.
    pointerStartLocal_ = {0, 0};
    ViewRect().ScreenPointToLocalPoint(eventData.position, pointerStartLocal_);
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content_) return;
    Vector2 local;
    if (!ViewRect().ScreenPointToLocalPoint(eventData.position, local)) return;
    // Measured from the start of the drag, not from the last frame, so the rubber-band reduction
    // does not add up over successive moves.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already put the content at its edge; this gives back part of the
            // pull. For an offset of -100 in a view of 200 it adds about 43.
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // A disabled component receives no OnEndDrag, so the drag has to end here; otherwise momentum
    // and spring-back would stay blocked after it is enabled again.
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::Start() {
    // Saves the initial state so that the first LateUpdate does not report it as a change.
    UpdatePrevData();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    // The drag speed below divides by dt.
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
        const Vector2 start = content->AnchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] =
                    SmoothDamp(start[axis], start[axis] + offset[axis], speed, elasticity_, dt);
                // Speeds under one unit per second are cut to zero so that the movement comes to
                // rest.
                velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.1, a speed of 1000 falls to 100.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // The content has not moved yet, so the planned step is passed in and corrected before
            // it is applied.
            offset = CalculateOffset(position - start);
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
        const Vector2 dragVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
        // Blending evens out jerky pointer movement: a frame of 0.02 seconds takes over a fifth of
        // the difference, one of 0.1 or longer all of it.
        velocity_ += (dragVelocity - velocity_) * std::min(1.0f, dt * 10);
    }
    if (ViewBounds() != prevViewBounds_ || ContentBounds() != prevContentBounds_ ||
        content->AnchoredPosition() != prevPosition_) {
        // Saved before the event is raised, so content moved by a listener still counts as a
        // change in the next frame.
        UpdatePrevData();
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->AnchoredPosition() : Vector2(0, 0);
    prevViewBounds_ = ViewBounds();
    prevContentBounds_ = ContentBounds();
}

}  // namespace Engine
