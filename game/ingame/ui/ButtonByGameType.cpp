/*
 * The mode is read once, in Start, and not followed afterwards.
 */
#include "game/ingame/ui/ButtonByGameType.h"

#include "game/ingame/LevelMode.h"

namespace Game {

void ButtonByGameType::Start() {
    if (container) container->SetActive(!IsLevelMode());
}

}  // namespace Game
