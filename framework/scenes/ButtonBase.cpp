/*
 * Ties one push button's click signal to the virtual Button_OnClicked from Awake until OnDestroy.
 */
#include "framework/scenes/ButtonBase.h"

#include "engine/core/GameObject.h"

namespace LFramework {

void ButtonBase::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) button = GetComponentInChildren<Engine::Button>(true);
    // Without a button nothing is subscribed, and OnDestroy then has nothing to undo.
    if (!button) return;
    button_ = button;
    clickConnection_ = button->onClick.Subscribe([this] { Button_OnClicked(); });
}

void ButtonBase::OnDestroy() {
    if (button_) button_->onClick.Unsubscribe(clickConnection_);
}

}  // namespace LFramework
