/*
 * Slides the brush panel in response to ChangeStep broadcasts; AddListener and RemoveListener name
 * the same event, argument type and method so that they pair up.
 */
#include "game/ingame/ui/BrushUIManager.h"

#include "framework/events/Messenger.h"
#include "game/ingame/LevelMode.h"

namespace Game {

using LFramework::Messenger;

void BrushUIManager::AddListener() {
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &BrushUIManager::OnChangeStep});
}

void BrushUIManager::RemoveListener() {
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &BrushUIManager::OnChangeStep});
}

void BrushUIManager::OnChangeStep(EIngameState state) {
    // In the level mode neither slide runs, so the panel stays as it was.
    if (IsLevelMode() || !uiMove) return;
    if (state == EIngameState::Drawing) {
        uiMove->GoIn();
    } else {
        uiMove->GoOut();
    }
}

}  // namespace Game
