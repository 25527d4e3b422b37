#include <limits>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class Host : public Component {};

class RoutineTest : public Testing::TestWorld {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesNextFrame) {
    host->StartCoroutine([](std::vector<std::string>& log) -> Routine {
        log.push_back("a" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        log.push_back("b" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        log.push_back("c" + std::to_string(Time::FrameCount()));
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1", "c2"}));
    EXPECT_EQ(world().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealWaitsGoOn) {
    bool scaledDone = false, realDone = false;
    host->StartCoroutine([](bool& done) -> Routine {
        co_await WaitForSeconds{0.5f};
        done = true;
    }(scaledDone));
    host->StartCoroutine([](bool& done) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        done = true;
    }(realDone));
    Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1);
    StepSeconds(0.45f);
    EXPECT_FALSE(scaledDone);
    StepSeconds(0.1f);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    struct Late : Component {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late" + std::to_string(Time::FrameCount())); }
    };
    GameObject::Create("late")->AddComponent<Late>()->log = &log;
    StepFrames(1);
    host->StartCoroutine([](std::vector<std::string>& log) -> Routine {
        co_await WaitForEndOfFrame{};
        log.push_back("eof" + std::to_string(Time::FrameCount()));
        co_await WaitForEndOfFrame{};
        log.push_back("eof" + std::to_string(Time::FrameCount()));
    }(log));
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"late1", "late2", "eof2", "late3", "eof3"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto child = [](std::vector<std::string>& log) -> Routine {
        log.push_back("child in");
        co_await NextFrame{};
        log.push_back("child out");
    };
    host->StartCoroutine([](std::vector<std::string>& log, auto child) -> Routine {
        co_await child(log);
        log.push_back("parent " + std::to_string(Time::FrameCount()));
        co_await WaitUntil{[&log] { return log.size() > 10; }};
        log.push_back("never");
    }(log, child));
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child in", "child out", "parent 1"}));
    EXPECT_EQ(world().routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, StopsWithItsComponentAndOnDeactivation) {
    int ticks = 0;
    auto ticker = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(ticker(ticks));
    StepFrames(2);
    EXPECT_EQ(ticks, 3);
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    StepFrames(2);
    EXPECT_EQ(ticks, 3) << "deactivating the object stops its routines";

    RoutineHandle handle = host->StartCoroutine(ticker(ticks));
    EXPECT_TRUE(handle.IsRunning());
    Destroy(host);
    StepFrames(3);
    EXPECT_EQ(ticks, 4) << "a destroyed component's routine never resumes";
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopCoroutineFromInsideItselfEndsIt) {
    int ticks = 0;
    RoutineHandle handle;
    handle = host->StartCoroutine([](int& ticks, Host* host, RoutineHandle& self) -> Routine {
        for (;;) {
            co_await NextFrame{};
            if (++ticks == 2) host->StopCoroutine(self);
        }
    }(ticks, host, handle));
    StepFrames(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    int ticks = 0;
    host->StartCoroutine([](int& ticks) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }(ticks));
    host->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheFrameLoop) {
    host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken routine");
    }());
    EXPECT_THROW(StepFrames(1), std::runtime_error);
    EXPECT_EQ(world().routines().RunningCount(), 0u);
}

}  // namespace

namespace {

// When the window's loop must wake for a routine: at once for one that waits frame by
// frame, at the deadline for a timed wait (game time over the time scale), never for a
// game-time wait while time stands still.
TEST_F(RoutineTest, SecondsToNextWakeFollowsTheSoonestWait) {
    const auto wake = [&] { return world().routines().SecondsToNextWake(); };
    EXPECT_EQ(wake(), std::numeric_limits<double>::infinity());

    RoutineHandle scaled = host->StartCoroutine([]() -> Routine { co_await WaitForSeconds{1}; }());
    EXPECT_NEAR(wake(), 1.0, 1e-6);
    Time::SetTimeScale(2);
    EXPECT_NEAR(wake(), 0.5, 1e-6);
    Time::SetTimeScale(0);
    EXPECT_EQ(wake(), std::numeric_limits<double>::infinity());
    Time::SetTimeScale(1);

    host->StartCoroutine([]() -> Routine { co_await WaitForSecondsRealtime{0.6f}; }());
    EXPECT_NEAR(wake(), 0.6, 1e-6);
    StepSeconds(0.25f);
    EXPECT_NEAR(wake(), 0.35, 0.02);

    RoutineHandle polling =
        host->StartCoroutine([]() -> Routine { co_await WaitUntil{[] { return false; }}; }());
    EXPECT_EQ(wake(), 0);
    host->StopCoroutine(polling);
    host->StartCoroutine([]() -> Routine { co_await NextFrame{}; }());
    EXPECT_EQ(wake(), 0);
    StepFrames(1);
    EXPECT_NEAR(wake(), 0.35, 0.04) << "the real wait is the soonest again";
    host->StopCoroutine(scaled);
}

}  // namespace
