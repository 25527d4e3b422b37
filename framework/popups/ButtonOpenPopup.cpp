/*
 * Creates the popup on a click and hands the same pointer to event listeners before the subclass
 * hook.
 */
#include "framework/popups/ButtonOpenPopup.h"

#include "framework/popups/PopupHelper.h"

namespace LFramework {

void ButtonOpenPopup::Button_OnClicked() {
    PopupBehaviour* popup = PopupHelper::Create(_popup);
    OnSpawnPopup.Raise(popup);
    HandleSpawnPopup(popup);
}

}  // namespace LFramework
