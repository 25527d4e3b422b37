/*
 * Works a control's look out from its stored state: the setters, the pointer handlers and Update
 * all end in ApplyTint, which picks one colour afresh each time, so no call has to undo what an
 * earlier one showed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTransition(Transition transition) {
    // ApplyTint leaves the graphic alone under None, so the last tint would stay on it if it were
    // not cleared here.
    if (transition != transition_ && targetGraphic_) targetGraphic_->SetTint(Color::White());
    transition_ = transition;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // From here on ApplyTint reaches only the new graphic, so the old one must drop its tint now.
    if (targetGraphic_) targetGraphic_->SetTint(Color::White());
    targetGraphic_ = graphic;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::Update() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic || transition_ != Transition::ColorTint) return;
    // Disabled wins over pressed, as pressed_ is also set while the control does not answer.
    if (!IsInteractable()) {
        graphic->SetTint(colors_.disabled);
    } else {
        graphic->SetTint(pressed_ ? colors_.pressed : colors_.normal);
    }
}

}  // namespace Engine
