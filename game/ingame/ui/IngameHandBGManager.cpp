/*
 * Slides a panel out and in on two broadcast events, with isOut recording which way it was last
 * sent. Both handlers set that flag before starting the tween, so it changes even when no tween is
 * set. Stepping the skin is independent of it.
 */
#include "game/ingame/ui/IngameHandBGManager.h"

#include "framework/events/Messenger.h"
#include "game/ingame/ui/LookCycle.h"

namespace Game {

using LFramework::Messenger;

void IngameHandBGManager::AddListener() {
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &IngameHandBGManager::OnChangeStep});
    Messenger::AddListener<int>(GameEvent::ScaleNailDone,
                                {this, &IngameHandBGManager::OnScaleNailDone});
}

// Mirrors AddListener pair for pair, so a listener added there needs its removal here.
void IngameHandBGManager::RemoveListener() {
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &IngameHandBGManager::OnChangeStep});
    Messenger::RemoveListener<int>(GameEvent::ScaleNailDone,
                                   {this, &IngameHandBGManager::OnScaleNailDone});
}

void IngameHandBGManager::ChangeHandColor() {
    // The returned id is the starting point of the next call.
    id = ShowNextHandSkin(id);
}

void IngameHandBGManager::OnChangeStep(EIngameState state) {
    // SelectNail toggles the panel; every other state takes it out once.
    if (state == EIngameState::SelectNail && isOut) {
        isOut = false;
        if (uiMoveTween) uiMoveTween->GoIn();
    } else if (state == EIngameState::SelectNail || !isOut) {
        isOut = true;
        if (uiMoveTween) uiMoveTween->GoOut();
    }
}

}  // namespace Game

namespace Game {

void IngameHandBGManager::OnScaleNailDone(int) {
    // After two SelectNail steps in a row the panel is already in, so nothing slides.
    if (!isOut) return;
    isOut = false;
    if (uiMoveTween) uiMoveTween->GoIn();
}

}  // namespace Game
