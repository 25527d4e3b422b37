/*
 * Projects the target to the screen and then into the parent's coordinates, in LateUpdate so that
 * moves made in this frame's Update already count.
 */
#include "game/home/MapAnchoredUI.h"

#include "engine/core/GameObject.h"

namespace Game {

void MapAnchoredUI::LateUpdate() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform());
    auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->Parent()) : nullptr;
    if (!target || !cam || !parent) return;
    const Engine::Vector3 screen = cam->WorldToScreenPoint(target->Position());
    Engine::Vector2 local{0, 0};
    // A failed conversion leaves the element where it was.
    if (parent->ScreenPointToLocalPoint({screen.x, screen.y}, local))
        rect->SetAnchoredPosition(local);
}

}  // namespace Game
