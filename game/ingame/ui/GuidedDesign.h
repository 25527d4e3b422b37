#pragma once
// Whether the guided first design is behind the player: every one of its five nails is
// in the finished-nail list.
#include "game/data/DataMain.h"

namespace Game {

inline bool IsTutorialOver() {
    return DataMain::FinishTotalNail().size() > 4;
}

// Puts the whole guided design behind the player: its hints from the home screen's to
// the capture's done and its five nails finished.
inline void PassTutorial() {
    for (int step = 0; step <= static_cast<int>(ETutotialPosition::Capture); ++step)
        DataMain::SetDoneTutorial(static_cast<ETutotialPosition>(step));
    for (int nail = 0; nail < 5; ++nail) DataMain::FinishNail(nail);
}

}  // namespace Game
