// The next level's waiting-time counter: what it shows, that it times out once, and that
// a skip whose ad does not pay changes nothing while one that pays ends the wait.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "game/data/DataMain.h"
#include "game/home/LevelTimer.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using namespace Game;
using namespace std::chrono_literals;

// The fraction is dropped, not rounded: 3605.5 is one hour and 5 seconds, and 59.99 stays at 59. A
// negative time shows as zero.
TEST(LevelTimerDisplay, ShowsWholeHoursMinutesAndSeconds) {
    EXPECT_EQ(LevelTimer::Display(3605.5f), "01:00:05");
    EXPECT_EQ(LevelTimer::Display(59.99f), "00:00:59");
    EXPECT_EQ(LevelTimer::Display(-3), "00:00:00");
}

class LevelTimerTest : public Testing::AdsFixture {
protected:
    // The counter is a child of the timer's object, so hiding it leaves the timer itself active.
    // Call this before using timer, which is null until then.
    LevelTimer& MakeTimer() {
        auto* go = Engine::GameObject::Create("LevelTimer");
        timer = go->AddComponent<LevelTimer>();
        timer->container = Engine::GameObject::Create("Counter", &go->transform());
        timer->skipButton = &Engine::GameObject::Create("Skip", &go->transform())->transform();
        return *timer;
    }
    // The last level was finished just now.
    static void JustFinished() { DataMain::SetLastFinishLevelTime(UtcNow()); }

    LevelTimer* timer = nullptr;
    int timeOuts = 0;
};

TEST_F(LevelTimerTest, TheTimeOutRunsOnceWhenTheCounterReachesZero) {
    // Stored before Construct, so that the whole wait is still ahead.
    JustFinished();
    MakeTimer().Construct(2, [this] { ++timeOuts; });
    EXPECT_TRUE(timer->LockByTime());
    StepSeconds(1);
    EXPECT_EQ(timeOuts, 0);
    // 2.5 seconds have now passed, beyond the wait of 2.
    StepSeconds(1.5f);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(timer->container->ActiveSelf());
    // Further time at zero must not run the callback again.
    StepSeconds(2);
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(LevelTimerTest, ASkipWhoseAdDoesNotPayChangesNothing) {
    simulator->Settings().reward = false;
    StartAds();
    JustFinished();
    // Ten minutes cannot run out during the ad, so only the skip could end the wait.
    MakeTimer().Construct(600, [this] { ++timeOuts; });
    timer->OnClick();
    WatchAndClose();
    EXPECT_TRUE(timer->LockByTime());
    EXPECT_TRUE(timer->Counting());
    EXPECT_EQ(timeOuts, 0);
}

TEST_F(LevelTimerTest, ASkipWhoseAdPaysEndsTheWaitForGood) {
    StartAds();
    JustFinished();
    MakeTimer().Construct(600, [this] { ++timeOuts; });
    timer->OnClick();
    WatchAndClose();
    EXPECT_FALSE(timer->LockByTime());
    EXPECT_EQ(timeOuts, 1);
    // The stored finish time is moved back to the earliest date, so the wait is over in the saved
    // progress and not just in this timer.
    EXPECT_EQ(DataMain::LastFinishLevelTime(), kEarliestDate);
}

}  // namespace
