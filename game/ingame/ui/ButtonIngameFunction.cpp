/*
 * Turns broadcasts into slide-in and slide-out calls on uiTween. A selected nail sends the button
 * out, ScaleNailDone may bring it back, and ShowUI does either. A step change has no effect here
 * and is left for derived buttons to use.
 */
#include "game/ingame/ui/ButtonIngameFunction.h"

#include "framework/events/Messenger.h"
#include "game/data/GameStatic.h"
#include "game/ingame/LevelMode.h"

namespace Game {

using LFramework::Messenger;

// The handlers are virtual, so these base pointers reach a subclass's override and it need not
// subscribe again. RemoveListener has to name the same messages, argument types and methods.
void ButtonIngameFunction::AddListener() {
    Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &ButtonIngameFunction::OnShowUI});
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &ButtonIngameFunction::OnSelectNail});
    Messenger::AddListener<int>(GameEvent::ScaleNailDone,
                                {this, &ButtonIngameFunction::OnScaleNailDone});
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &ButtonIngameFunction::OnChangeStep});
}

void ButtonIngameFunction::RemoveListener() {
    Messenger::RemoveListener<bool>(GameEvent::ShowUI, {this, &ButtonIngameFunction::OnShowUI});
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &ButtonIngameFunction::OnSelectNail});
    Messenger::RemoveListener<int>(GameEvent::ScaleNailDone,
                                   {this, &ButtonIngameFunction::OnScaleNailDone});
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &ButtonIngameFunction::OnChangeStep});
}

void ButtonIngameFunction::OnSelectNail(NailLevelInfor) {
    PlayOut();
}

void ButtonIngameFunction::OnScaleNailDone(int) {
    // Either flag alone can keep the button away, the first by mode, the second by a recorded nail
    // selection. With both off it comes in unconditionally.
    if (effectByGameType && IsLevelMode()) return;
    if (hideWhenSelectNail && GameStatic::SelectNail()) return;
    PlayIn();
}

void ButtonIngameFunction::OnShowUI(bool value) {
    if (value) {
        PlayIn();
    } else {
        PlayOut();
    }
}

void ButtonIngameFunction::OnChangeStep(EIngameState) {}

void ButtonIngameFunction::PlayIn() {
    if (uiTween) uiTween->GoIn();
}

void ButtonIngameFunction::PlayOut() {
    if (uiTween) uiTween->GoOut();
}

}  // namespace Game
