#pragma once
// Base of the controls the player presses (buttons, sliders). A control answers only
// while it is interactable itself and every canvas group above it is; otherwise it still
// catches the pointer (so nothing below it is pressed) but does nothing. With the colour
// tint transition its target graphic shows its state: normal, pressed or disabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.784f, 0.784f, 0.784f, 1};
        Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own switch and the canvas groups above it together.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // The graphic the transition tints; the graphic on the control's own object unless
    // set.
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;  // a canvas group may change the state at any time

private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
};

}  // namespace Engine
