#include "game/data/LevelWaitingTime.h"

#include <limits>

namespace Game {

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

// Whole seconds, rounded to the nearest and ties to even, of a microsecond count.
std::int64_t RoundedSeconds(std::int64_t microseconds) {
    std::int64_t seconds = microseconds / kMicrosecondsPerSecond;
    std::int64_t rest = microseconds % kMicrosecondsPerSecond;
    if (rest < 0) {  // floor division
        seconds -= 1;
        rest += kMicrosecondsPerSecond;
    }
    if (2 * rest > kMicrosecondsPerSecond ||
        (2 * rest == kMicrosecondsPerSecond && seconds % 2 != 0)) {
        seconds += 1;
    }
    return seconds;
}

}  // namespace

std::int64_t SecondsStillToWait(int totalSecondToUnlock, DateTime lastFinishLevelTime,
                                DateTime now) {
    // Any two stored dates are subtracted safely (a save file may hold anything): a
    // difference beyond 64 bits counts as the largest one.
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(now.time_since_epoch().count(),
                               lastFinishLevelTime.time_since_epoch().count(), &elapsed)) {
        elapsed = now > lastFinishLevelTime ? std::numeric_limits<std::int64_t>::max()
                                            : std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(totalSecondToUnlock) - RoundedSeconds(elapsed);
}

}  // namespace Game
