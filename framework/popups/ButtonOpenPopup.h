#pragma once
// A button that opens a popup from its template: on click it makes the popup, tells
// OnSpawnPopup, then HandleSpawnPopup (for subclasses that set the popup up).
#include "engine/core/Template.h"
#include "framework/events/Event.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/scenes/ButtonBase.h"

namespace LFramework {

class ButtonOpenPopup : public ButtonBase {
public:
    // Set on the object.
    Engine::Template _popup;

    Event<ButtonOpenPopup, PopupBehaviour*> OnSpawnPopup;

protected:
    void Button_OnClicked() override;
    virtual void HandleSpawnPopup(PopupBehaviour* /*popup*/) {}
};

}  // namespace LFramework
