/*
 * Plays the opening sound in Start and ties the closing sound to the behaviour's OnClose; without
 * a behaviour only the former plays.
 */
#include "game/popups/BasePopup.h"

#include "framework/audio/LAudioManager.h"

namespace Game {

void BasePopup::Start() {
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::popup_show);
    if (popupBehaviour) popupBehaviour->OnClose.Add({this, &BasePopup::OnPopupClose});
}

void BasePopup::OnPopupClose() {
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::popup_hide);
}

}  // namespace Game
