/*
 * Checks SecondsStillToWait, which takes a waiting time, the time of the last finish and the
 * present time, and returns the whole seconds left. A result of zero or below means the level is
 * open.
 */
#include <chrono>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "game/data/LevelWaitingTime.h"

using namespace Game;
using std::chrono::microseconds;
using std::chrono::seconds;

namespace {

// A fixed present keeps the results independent of the clock.
const DateTime kNow =
    std::chrono::sys_days(std::chrono::year(2025) / 6 / 1) + std::chrono::hours(9);

TEST(LevelWaitingTime, CountsWholeSecondsRoundedHalfToEven) {
    struct Case {
        microseconds elapsed;
        std::int64_t left;
    };
    // Two ties are needed: rounding halves up would also turn 11.5 into 12, but would give 49 for
    // 10.5.
    const Case cases[] = {
        {seconds(0), 60},
        {seconds(59), 1},
        {seconds(60), 0},  // open: not above 0
        {seconds(10) + microseconds(499'999), 50},
        {seconds(10) + microseconds(500'000), 50},  // 10.5 -> 10
        {seconds(11) + microseconds(500'000), 48},  // 11.5 -> 12
        {seconds(11) + microseconds(500'001), 48},
        {-seconds(5), 65},  // a last finish in the future
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SecondsStillToWait(60, kNow - c.elapsed, kNow), c.left) << c.elapsed.count();
    }
}

TEST(LevelWaitingTime, TheEarliestDateOpensEveryLevel) {
    // The largest int is about 68 years of seconds, so the earliest date must lie further back
    // than that.
    for (const int wait : {0, 3600, std::numeric_limits<int>::max()}) {
        EXPECT_LT(SecondsStillToWait(wait, kEarliestDate, kNow), 0) << wait;
    }
    // Subtracting this time from kNow directly would exceed the range of 64-bit microseconds.
    const DateTime farthest(microseconds(std::numeric_limits<std::int64_t>::min()));
    EXPECT_LT(SecondsStillToWait(std::numeric_limits<int>::max(), farthest, kNow), 0)
        << "no overflow even from the farthest time a save file could hold";
}

}  // namespace
