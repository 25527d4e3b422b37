/*
 * Checks the life of a single tween: taking its start value, delay, loops, time scales, jumps,
 * reverse play and death. The tests mostly drive the fixture's one value, step the world, and
 * compare the value and the logged callbacks. Linear easing keeps the expected numbers simple. The
 * later tests kill, restart and create tweens from inside callbacks, where the order of steps
 * within a frame matters.
 */
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class TweenPlaybackTest : public Testing::TestWorld {
protected:
    float value = 0;
    std::vector<std::string> log;

    // Getter and setter share the fixture's value, so several tweens made here in one test work on
    // the same number.
    Tween Linear(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Logs every callback but OnUpdate as "<tag>.<callback>".
    void Watch(Tween& t, const std::string& tag) {
        t.OnStart([this, tag] { log.push_back(tag + ".start"); })
            .OnStepComplete([this, tag] { log.push_back(tag + ".step"); })
            .OnComplete([this, tag] { log.push_back(tag + ".complete"); })
            .OnKill([this, tag] { log.push_back(tag + ".kill"); })
            .OnRewind([this, tag] { log.push_back(tag + ".rewind"); });
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(TweenPlaybackTest, RunsFromCurrentValueWithDefaultEaseAndDies) {
    value = 2;
    Tween t = Tween::To([this] { return value; }, [this](float v) { value = v; }, 4.0f, 1.0f);
    Watch(t, "t");
    value = 1;  // the start is taken when the tween first updates
    StepSeconds(0.5f);
    // The start is 1, not the 2 present at creation, so the way to 4 is 3 long.
    EXPECT_NEAR(value, 1 + 3 * EaseValue(kDefaultEase, 0.5f), 1e-4);
    EXPECT_TRUE(t.IsPlaying());
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(value, 4);
    // The end of the last loop is reported before completion, and the kill comes last.
    EXPECT_EQ(TakeLog(), (Log{"t.start", "t.step", "t.complete", "t.kill"}));
    EXPECT_FALSE(t.IsActive());
    t.Kill();  // harmless on a dead tween
    t.Restart();
    EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(TweenPlaybackTest, DelayPostponesStartAndStartValue) {
    Tween t = Linear(1, 1).SetDelay(0.5f);
    Watch(t, "t");
    StepSeconds(0.25f);
    value = 0.5f;
    // Only 0.4 of the 0.5 seconds of delay have passed, so not even the start is reported.
    StepSeconds(0.15f);
    EXPECT_TRUE(TakeLog().empty());
    // One second in total is 0.5 after the delay: halfway from 0.5 to 1.
    StepSeconds(0.6f);
    EXPECT_NEAR(value, 0.75f, 1e-4) << "halfway from the value it had when the delay ended";
    EXPECT_EQ(TakeLog(), (Log{"t.start"}));
}

// A tween from 0 to 1 with loops of one second, the time to step, and the value it should then
// have.
struct LoopCase {
    LoopType type;
    int loops;
    float at;
    float expected;
};

// The fixture already derives from the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class TweenLoopTest : public TweenPlaybackTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueFollowsLoopType) {
    const LoopCase c = GetParam();
    Linear(1, 1).SetLoops(c.loops, c.type);
    StepSeconds(c.at);
    EXPECT_NEAR(value, c.expected, 1e-3);
}

// A time beyond the last loop holds the final value: 1 for Restart, 0 after an even number of Yoyo
// loops. Incremental adds 1 with each loop, so 2.5 seconds give 2.5 and three loops end at 3; with
// -1 loops it goes on past 10.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 1.25f, 0.25f},
                                           LoopCase{LoopType::Restart, 3, 3.5f, 1.0f},
                                           LoopCase{LoopType::Yoyo, 2, 0.5f, 0.5f},
                                           LoopCase{LoopType::Yoyo, 2, 1.25f, 0.75f},
                                           LoopCase{LoopType::Yoyo, 2, 5.0f, 0.0f},
                                           LoopCase{LoopType::Incremental, 3, 2.5f, 2.5f},
                                           LoopCase{LoopType::Incremental, 3, 4.0f, 3.0f},
                                           LoopCase{LoopType::Incremental, -1, 10.25f, 10.25f}));

TEST_F(TweenPlaybackTest, YoyoPlaysTheEaseBackwardsAndCountsEveryLoop) {
    Tween t = Linear(1, 1).SetEase(Ease::OutQuad).SetLoops(4, LoopType::Yoyo);
    int steps = 0;
    t.OnStepComplete([&] { ++steps; });
    StepSeconds(1.25f);
    // A quarter of the way back equals 0.75 on the way out, which eases to 0.9375. Easing the
    // return afresh would give 0.5625.
    EXPECT_NEAR(value, EaseValue(Ease::OutQuad, 0.75f), 1e-3);
    EXPECT_EQ(steps, 1);
    StepSeconds(3);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenPlaybackTest, OneLongFrameFiresEveryLoopEnd) {
    Tween t = Linear(1, 0.1f).SetLoops(5);
    int steps = 0;
    t.OnStepComplete([&] { ++steps; });
    // The cap on a frame's length is raised so that all five loops of 0.1 seconds fall into one
    // step.
    Time::SetMaximumDeltaTime(5);
    world().Step(2);
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenPlaybackTest, UnscaledTweensRunAtTimeScaleZeroScaledOnesFreeze) {
    float scaled = 0, unscaled = 0;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1).SetEase(Ease::Linear);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3);
    Time::SetTimeScale(2);
    // At double speed 0.25 seconds move the scaled tween by 0.5, while the other adds just 0.25.
    StepSeconds(0.25f);
    EXPECT_NEAR(scaled, 0.5f, 1e-3);
    EXPECT_NEAR(unscaled, 0.75f, 1e-3);
}

TEST_F(TweenPlaybackTest, OwnAndGlobalTimeScaleMultiply) {
    // The tween's own 2 and the global 0.5 cancel out, so half a second is half the way.
    Linear(1, 1).SetTimeScale(2);
    TweenManager::Current().SetTimeScale(0.5f);
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-3);
}

TEST_F(TweenPlaybackTest, KillCompleteAndKillWithCompleteFireDifferentCallbacks) {
    Tween killed = Linear(1, 1);
    Watch(killed, "a");
    StepSeconds(0.5f);
    TakeLog();
    killed.Kill();
    EXPECT_EQ(TakeLog(), (Log{"a.kill"}));
    EXPECT_NEAR(value, 0.5f, 1e-3) << "a plain kill leaves the value where it is";

    Tween finished = Linear(2, 1);
    Watch(finished, "b");
    // Lets the tween start, so that its start callback is logged and dropped before the kill.
    StepFrames(1);
    TakeLog();
    // Completing by hand reports no loop end, unlike a tween that runs out by itself.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_EQ(TakeLog(), (Log{"b.complete", "b.kill"}));

    Tween kept = Linear(3, 1).SetAutoKill(false);
    Watch(kept, "c");
    // Completed before its first frame, so no start is reported either, yet the end value is set.
    kept.Complete();
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(TakeLog(), (Log{"c.complete"}));
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
}

TEST_F(TweenPlaybackTest, KeptTweenPlaysBackwardsToItsStartAndRestarts) {
    Tween t = Linear(1, 1).SetAutoKill(false).SetTimeScale(2);
    Watch(t, "t");
    StepSeconds(0.6f);
    EXPECT_TRUE(t.IsComplete());
    TakeLog();
    t.PlayBackwards();
    EXPECT_TRUE(t.IsPlaying());
    // The double speed also holds backwards: 0.25 seconds cover half of the way.
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0);
    // Going backwards, the loop's end is still reported, but then a rewind takes the place of
    // completion.
    EXPECT_EQ(TakeLog(), (Log{"t.step", "t.rewind"}));
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive()) << "reaching the start never kills";

    t.Restart();
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_TRUE(TakeLog().empty()) << "it was at its start already, and OnStart fires once";
}

TEST_F(TweenPlaybackTest, GotoPauseAndRewind) {
    Tween t = Linear(1, 2).SetAutoKill(false);
    Watch(t, "t");
    // The jump comes before the first frame, so it has to take the start value itself: 1.5 of 2
    // seconds gives 0.75. It also pauses the tween.
    t.Goto(1.5f);
    EXPECT_NEAR(value, 0.75f, 1e-5);
    EXPECT_FALSE(t.IsPlaying());
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-5);
    t.Play();
    StepSeconds(0.25f);
    EXPECT_NEAR(value, 0.875f, 1e-3);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    // Neither the jump nor the play that followed it reported a start.
    EXPECT_EQ(TakeLog(), (Log{"t.rewind"}));
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
}

TEST_F(TweenPlaybackTest, FromAndRelative) {
    value = 1;
    // The two ends change places: 3 becomes the start, and the 1 found now becomes the end.
    Linear(3, 1).From();
    EXPECT_FLOAT_EQ(value, 3) << "From jumps to the given value now";
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(value, 1);

    // With a start given, the 0 stays the end, and the value found now is not used.
    Linear(0, 1).From(10.0f);
    EXPECT_FLOAT_EQ(value, 10);
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 5, 1e-3);
    StepSeconds(0.6f);

    value = 1;
    // The 2 is added to the start value 1, so the end is 3.
    Linear(2, 1).SetRelative();
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenPlaybackTest, IntegersRoundAndColorsBlend) {
    int count = 0;
    Tween::To([&] { return count; }, [&](int v) { count = v; }, 100, 1).SetEase(Ease::Linear);
    Color c = Color::Clear();
    Tween::To([&] { return c; }, [&](Color v) { c = v; }, Color::White(), 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    // Summed frame times may come out slightly below half, where cutting off the fraction would
    // give 49.
    EXPECT_EQ(count, 50);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
}

TEST_F(TweenPlaybackTest, TweensAreSafeToKillAndCreateFromTheirOwnCallbacks) {
    Tween self = Linear(1, 1);
    int updates = 0;
    self.OnUpdate([&] {
        // The tween dies inside its own update, and the remaining seven frames must not call it
        // again.
        if (++updates == 3) self.Kill();
    });
    StepFrames(10);
    EXPECT_EQ(updates, 3);

    // A tween made in a callback waits for the next frame.
    float other = 0;
    // Shorter than one frame, so it completes in the very first step.
    Tween spawner = Linear(1, 0.01f);
    spawner.OnComplete([&] {
        Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1)
            .SetEase(Ease::Linear);
    });
    StepFrames(1);
    EXPECT_EQ(other, 0);
    // The new tween has moved by exactly one frame, so the frame it was made in did not count.
    StepFrames(1);
    EXPECT_NEAR(other, kDt, 1e-5);

    // Restarting from OnComplete keeps the tween alive.
    int rounds = 0;
    Tween again = Linear(1, 0.1f);
    again.OnComplete([&] {
        // The first two completions restart it and the third lets it die, so whether to kill must
        // be decided after OnComplete has returned.
        if (++rounds < 3) again.Restart();
    });
    StepSeconds(1);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenPlaybackTest, NewerTweenOnTheSameValueWins) {
    Linear(1, 1);
    Linear(-1, 1);
    StepSeconds(0.5f);
    // The two tweens pull the same value in opposite directions. It can be below zero only if the
    // one made later has the last word in a frame.
    EXPECT_LT(value, 0);
}

}  // namespace
