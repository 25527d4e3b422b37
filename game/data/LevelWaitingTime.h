#pragma once
// How long a level stays locked: its waiting time minus the whole seconds (rounded to
// the nearest, ties to even) since the last finished level. The level is locked while
// the result is above 0. Nothing overflows: a last-finish time at the earliest date
// gives a large negative remainder (an open level), whatever the waiting time.
#include <cstdint>

#include "game/data/DateTime.h"

namespace Game {

std::int64_t SecondsStillToWait(int totalSecondToUnlock, DateTime lastFinishLevelTime,
                                DateTime now);

}  // namespace Game
