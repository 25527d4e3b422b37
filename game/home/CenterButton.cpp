/*
 * Shows or hides the button from two events that may come in either order: OnScroll records the
 * map even before the interface is shown, and OnShowUI then acts on the recorded one.
 */
#include "game/home/CenterButton.h"

#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void CenterButton::AddListener() {
    Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &CenterButton::OnShowUI});
    Messenger::AddListener<int>(GameEvent::Scroll, {this, &CenterButton::OnScroll});
}

void CenterButton::RemoveListener() {
    Messenger::RemoveListener<bool>(GameEvent::ShowUI, {this, &CenterButton::OnShowUI});
    Messenger::RemoveListener<int>(GameEvent::Scroll, {this, &CenterButton::OnScroll});
}

void CenterButton::Start() {
    MessengerBehaviour::Start();
    if (uiTween) uiTween->ForceOut();
}

void CenterButton::Show(bool shown) {
    hide = !shown;
    if (!uiTween) return;
    if (shown) {
        uiTween->GoIn();
    } else {
        uiTween->GoOut();
    }
}

// The value is ignored: any ShowUI broadcast counts as the first showing and lets OnScroll move
// the button from then on.
void CenterButton::OnShowUI(bool) {
    showUICall = true;
    if (oldValue == kCenterMap) {
        Show(false);
    } else if (hide) {
        Show(true);
    }
}

void CenterButton::OnScroll(int map) {
    if (map == oldValue) return;
    oldValue = map;
    // The map is already stored, so OnShowUI will find it.
    if (!showUICall) return;
    if (map == kCenterMap && !hide) {
        Show(false);
    } else if (map != kCenterMap && hide) {
        Show(true);
    }
}

}  // namespace Game
