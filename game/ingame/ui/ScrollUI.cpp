/*
 * Picks the strip placements once, when the component wakes in level mode; references left unset
 * are skipped by the helper.
 */
#include "game/ingame/ui/ScrollUI.h"

#include "game/ingame/LevelMode.h"

namespace Game {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& placement, bool shown) {
    if (placement) placement->SetActive(shown);
}
}  // namespace

void ScrollUI::Awake() {
    if (!IsLevelMode()) return;
    SetShown(color1, true);
    SetShown(pattern1, true);
    SetShown(color2, false);
    SetShown(pattern2, false);
}

}  // namespace Game
