#pragma once
// Whether the guided first design is behind the player: every one of its five nails is
// in the finished-nail list.
#include "game/data/DataMain.h"

namespace Game {

inline bool IsTutorialOver() {
    return DataMain::FinishTotalNail().size() > 4;
}

}  // namespace Game
