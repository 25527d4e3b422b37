/*
 * Checks which clock moves a tween: the normal or late update, whole fixed steps, or a manual
 * call, on game time or real time. The tweens carry no value, so their elapsed time is the whole
 * measurement. The last test asks TweenManager what is playing and whether any of it will end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class TweenClocksTest : public Testing::TestWorld {
protected:
    // There is no value to drive, and 100 seconds is far more than a test steps, so the timer is
    // still running when it is read.
    Tween Timer(UpdateType clock, bool ignoreTimeScale = false) {
        return Tween::Make(nullptr, 100).SetUpdate(clock, ignoreTimeScale);
    }
};

// Notes, in its own LateUpdate, how far two tweens have come.
class LateReader : public Component {
public:
    LateReader(Tween normal, Tween late) : normal_(normal), late_(late) {}
    // Starts at -1 because 0 is a reading the test expects, so a LateUpdate that never ran would
    // be noticed.
    float normalSeen = -1, lateSeen = -1;

protected:
    void LateUpdate() override {
        normalSeen = normal_.Elapsed();
        lateSeen = late_.Elapsed();
    }

private:
    Tween normal_, late_;
};

TEST_F(TweenClocksTest, LateTweensMoveAfterTheComponentsLateUpdate) {
    Tween normal = Timer(UpdateType::Normal);
    Tween late = Timer(UpdateType::Late);
    auto* reader = GameObject::Create("reader")->AddComponent<LateReader>(normal, late);
    StepFrames(1);
    EXPECT_FLOAT_EQ(reader->normalSeen, kDt);
    // Still 0 during LateUpdate but one frame further afterwards, so the late tween moved in
    // between.
    EXPECT_EQ(reader->lateSeen, 0);
    EXPECT_FLOAT_EQ(late.Elapsed(), kDt);
}

TEST_F(TweenClocksTest, FixedTweensMoveByWholeFixedStepsOnGameOrRealTime) {
    Time::SetFixedDeltaTime(0.02f);
    Tween fixed = Timer(UpdateType::Fixed);
    Tween fixedReal = Timer(UpdateType::Fixed, true);
    StepFrames(1);  // 1/60 s: no fixed step is due yet
    EXPECT_EQ(fixed.Elapsed(), 0);
    // Two frames make 0.0333 seconds, enough for one step of 0.02, with 0.0133 carried over.
    StepFrames(1);
    EXPECT_FLOAT_EQ(fixed.Elapsed(), 0.02f);
    Time::SetTimeScale(0.5f);
    // The carried 0.0133 plus 0.025 stays just below two steps. At half speed a step of 0.02 lasts
    // 0.04 of real time, which brings the real clock to 0.06.
    StepFrames(3);  // 1/40 s of game time more: one step, which took 0.04 s of real time
    EXPECT_FLOAT_EQ(fixed.Elapsed(), 0.04f);
    EXPECT_FLOAT_EQ(fixedReal.Elapsed(), 0.06f);
}

TEST_F(TweenClocksTest, ManualTweensMoveOnlyWhenTheGameSaysSo) {
    Tween manual = Timer(UpdateType::Manual);
    Tween manualReal = Timer(UpdateType::Manual, true);
    StepFrames(10);
    EXPECT_EQ(manual.Elapsed(), 0);
    // The first amount is game time, the second real time, and each tween takes the one it was set
    // to.
    TweenManager::Current().ManualUpdate(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(manual.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(manualReal.Elapsed(), 0.5f);
}

}  // namespace

namespace {

// What the window's pacing asks: is anything playing, and does any of it come to an end?
TEST_F(TweenClocksTest, PlayingNowTellsEndingTweensFromEndlessLoops) {
    auto& tweens = world().Service<TweenManager>();
    const auto playing = [&] { return tweens.PlayingNow().playing; };
    const auto ending = [&] { return tweens.PlayingNow().ending; };
    EXPECT_FALSE(playing());

    Tween pulse = Tween::Make(nullptr, 1).SetLoops(-1, LoopType::Yoyo);
    EXPECT_TRUE(playing());
    EXPECT_FALSE(ending());

    Tween move = Tween::Make(nullptr, 0.5f);
    // One tween with an end is enough, even with the endless pulse still playing.
    EXPECT_TRUE(ending());
    move.Pause();
    EXPECT_FALSE(ending()) << "a paused tween waits for the game, not for the clock";
    move.Play();
    StepSeconds(0.6f);
    EXPECT_FALSE(ending()) << "the move is over";
    EXPECT_TRUE(playing());

    pulse.Kill();
    StepFrames(1);
    EXPECT_FALSE(playing());
}

}  // namespace
