/*
 * Passes a click on to onClick only while the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace Engine
