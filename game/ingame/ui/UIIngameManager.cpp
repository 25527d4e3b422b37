/*
 * Asks each panel set in the list to slide, skipping empty entries and waiting for none.
 */
#include "game/ingame/ui/UIIngameManager.h"

namespace Game {

void UIIngameManager::HideAllUI() {
    for (const Engine::Ref<UIMove>& move : uiMove) {
        if (move) move->GoOut();
    }
}

void UIIngameManager::ShowAllUI() {
    for (const Engine::Ref<UIMove>& move : uiMove) {
        if (move) move->GoIn();
    }
}

}  // namespace Game
