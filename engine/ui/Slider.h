#pragma once
// A value between a minimum and a maximum (0..1 unless set) that the player sets by
// pressing or dragging along the slider. The fill rectangle stretches from the start to
// the value, the handle sits at the value; both are placed through their anchors inside
// their parents, and the handle's parent (the fill's when there is no handle) is the
// area the pointer is measured against. Pressing the handle keeps the pointer's offset
// from its centre, so the handle does not jump.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Raised with the new value whenever the value changes, by the player or by SetValue.
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    int AxisIndex() const;
    bool Reversed() const;
    RectTransform* ClickArea() const;
    void SetFromPointer(Vector2 screenPoint);
    void UpdateVisuals();

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vector2 handleOffset_{0, 0};  // pointer from the handle's centre, in the click area
};

}  // namespace Engine
