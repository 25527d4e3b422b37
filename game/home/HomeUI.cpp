/*
 * Start settles the interface once, out of view, and later ShowUI broadcasts slide it in or out.
 */
#include "game/home/HomeUI.h"

#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"

namespace Game {

using LFramework::Messenger;

void HomeUI::AddListener() {
    Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &HomeUI::OnShowUI});
}

void HomeUI::RemoveListener() {
    Messenger::RemoveListener<bool>(GameEvent::ShowUI, {this, &HomeUI::OnShowUI});
}

void HomeUI::Start() {
    MessengerBehaviour::Start();
    for (const Engine::Ref<UITween>& tween : uiTweens)
        if (tween) tween->ForceOut();
    // The tutorial step is read once, here; finishing it later does not make this class switch the
    // canvas on.
    if (canvas) canvas->SetEnabled(DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton));
}

void HomeUI::OnShowUI(bool value) {
    for (const Engine::Ref<UITween>& tween : uiTweens) {
        if (!tween) continue;
        if (value) {
            tween->GoIn();
        } else {
            tween->GoOut();
        }
    }
}

}  // namespace Game
