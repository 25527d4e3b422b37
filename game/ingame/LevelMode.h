#pragma once
// Whether the design scene plays an authored level (rather than a free design).
#include "game/data/EGameplayType.h"
#include "game/data/GameStatic.h"

namespace Game {

inline bool IsLevelMode() {
    return GameStatic::GameplayType() == EGameplayType::Level;
}

}  // namespace Game
