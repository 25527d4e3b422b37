#pragma once
// The skin picture behind a set's nails: the whole hand (or foot) and its five single
// fingers (toes), all drawn on the same canvas so they share one place, at the set's
// origin and behind the nails. Nail i of the set belongs at anchor "nail<i>" of the
// whole picture. The set's skin manager is set to it.
#include "game/ingame/HandBG.h"
#include "game/ingame/TotalNail.h"

namespace Game {

HandBG* BuildHandBG(TotalNail& set);

}  // namespace Game
