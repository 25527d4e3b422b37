#pragma once
// Whether a decal lies close enough to its target, within the tolerances of the game's
// tuning: the x scale (only x: a decal stretched differently in y still counts), the
// position on each axis separately, and the rotation, which is read in 0..360 degrees
// and compared in -180..180 (350 degrees is -10). A decal at a limit counts.
#include "game/data/StickerObjectInfor.h"

namespace Game {

bool IsCloseToTarget(const StickerObjectInfor& target, const StickerObjectInfor& current);

}  // namespace Game
