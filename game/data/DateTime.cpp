/*
 * Reads the system clock, cut to the whole microseconds DateTime counts.
 */
#include "game/data/DateTime.h"

namespace Game {

DateTime UtcNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
}

}  // namespace Game
