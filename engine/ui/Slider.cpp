/*
 * Keeps a value inside its range and the fill and handle in step with it. Each change of the
 * value, from code or pointer, goes through Set, which clamps, compares, places the parts and then
 * notifies. A press stores the pointer's offset in handleOffset_, and the drags that follow
 * subtract it in SetFromPointer.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * normalized);
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    // ClampValue needs ends in order, so a maximum below the minimum is raised to it: (5, 2)
    // becomes 5..5.
    maxValue_ = std::max(minValue, maxValue);
    Set(value_, true);
    // Set returns early when the value still fits, yet its place has moved: 5 is halfway along
    // 0..10 but a quarter along 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    value = std::clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // With whole numbers, a drag from 3.2 to 3.4 stays at 3 and raises nothing.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

int Slider::AxisIndex() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

RectTransform* Slider::ClickArea() const {
    const RectTransform* part = handleRect_ ? handleRect_.Get() : fillRect_.Get();
    // Null when neither part is set or the parent is not a RectTransform; pointer input then
    // leaves the value alone.
    return part ? dynamic_cast<RectTransform*>(part->Parent()) : nullptr;
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float v = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min = fill->AnchorMin();
        Vector2 max = fill->AnchorMax();
        // At v = 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. The anchors across the axis
        // keep their values.
        min[axis] = Reversed() ? 1 - v : 0;
        max[axis] = Reversed() ? 1 : v;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        min[axis] = max[axis] = Reversed() ? 1 - v : v;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    RectTransform* area = ClickArea();
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(screenPoint, local)) return;
    const int axis = AxisIndex();
    const Rect r = area->GetRect();
    const float start = axis == 0 ? r.x : r.y;
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    // With start -100, length 200, the pointer at 60 and an offset of 10, t is (60 - 10 + 100) /
    // 200 = 0.75, or 0.25 once reversed.
    const float t = std::clamp((local[axis] - handleOffset_[axis] - start) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    // Clears the offset of an earlier press, so a press beside the handle brings its centre to the
    // pointer.
    handleOffset_ = {0, 0};
    RectTransform* handle = handleRect_.Get();
    RectTransform* area = ClickArea();
    Vector2 local;
    if (handle && area && handle->ContainsScreenPoint(eventData.position) &&
        area->ScreenPointToLocalPoint(eventData.position, local)) {
        const Vector2 centre = handle->GetRect().Center();
        // The centre goes through world space into the area's space, where the pointer was
        // measured; otherwise the two could not be subtracted.
        const Vector3 handleCentre =
            area->InverseTransformPoint(handle->TransformPoint({centre, 0}));
        handleOffset_ = local - Vector2(handleCentre);
        // Grabbing the handle changes no value until a drag arrives.
        return;
    }
    SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace Engine
