/*
 * Checks what becomes of tweens when the object they write to is destroyed or when they are killed
 * by target, and how delayed calls and virtual tweens drive callbacks instead. Tests create
 * objects and tweens, advance time with StepFrames or StepSeconds, then read handles, positions
 * and captured counters. Nothing moves between those steps, so a kill or a change of time scale
 * takes its place in the timeline from where it stands among them.
 */
#include <vector>

#include "engine/tween/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VirtualTweens.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// A component whose value a tween drives; it counts the writes it receives.
class Gauge : public Component {
public:
    float Level() const { return level_; }
    void SetLevel(float v) {
        level_ = v;
        ++writes;
    }
    int writes = 0;

private:
    float level_ = 0;
};

class TweenTargetTest : public Testing::TestWorld {
protected:
    Gauge* MakeGauge(const char* name = "gauge") {
        return GameObject::Create(name)->AddComponent<Gauge>();
    }
    // Linear ease makes the level proportional to the elapsed time.
    Tween Fill(Gauge& g, float end, float duration) {
        return Tween::To(g, &Gauge::Level, &Gauge::SetLevel, end, duration).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTargetTest, TweenOfADestroyedTargetIsKilledWithoutTouchingIt) {
    Gauge* gauge = MakeGauge();
    bool killed = false, completed = false;
    Tween t =
        Fill(*gauge, 1, 1).OnKill([&] { killed = true; }).OnComplete([&] { completed = true; });
    EXPECT_EQ(t.Target(), gauge);
    StepFrames(2);
    Destroy(&gauge->gameObject());
    StepFrames(1);  // the tween still runs in this frame; the object goes at its end
    EXPECT_FALSE(killed);
    StepFrames(1);  // gauge is deleted now: any write would be a use after free
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(t.Target(), nullptr);
}

TEST_F(TweenTargetTest, PausedTweenAndNestedTweenOfADeadTargetDieToo) {
    Gauge* doomed = MakeGauge("doomed");
    Gauge* kept = MakeGauge("kept");
    Tween paused = Fill(*doomed, 1, 1);
    // A paused tween is not advancing, so its death shows that a dead target is noticed without
    // the tween playing.
    paused.Pause();
    Sequence s = Sequence::Create();
    // The dead tween fills 0 to 0.5 s and the live one 0.5 to 1 s, so 1.1 s covers both.
    s.Append(Fill(*doomed, 1, 0.5f)).Append(Fill(*kept, 1, 0.5f));
    Destroy(&doomed->gameObject());
    StepSeconds(1.1f);
    EXPECT_FALSE(paused.IsActive());
    EXPECT_FLOAT_EQ(kept->Level(), 1) << "the sequence goes on without the dead tween";
}

TEST_F(TweenTargetTest, KillTweensOfStopsEveryTweenOnTheTarget) {
    Transform& moving = GameObject::Create("moving")->transform();
    Transform& other = GameObject::Create("other")->transform();
    DOMove(moving, {1, 0, 0}, 1);
    Tween scale = DOScale(moving, 2.0f, 1);
    DOMove(other, {1, 0, 0}, 1);
    Sequence s = Sequence::Create();
    s.Append(DOLocalMoveY(moving, 3, 1)).Join(DOLocalMoveX(other, 3, 1));
    EXPECT_TRUE(TweenManager::Current().IsTweening(&moving));

    StepFrames(1);
    // The three are DOMove, DOScale and the DOLocalMoveY nested in the sequence; the flag
    // completes them first.
    EXPECT_EQ(KillTweensOf(&moving, true), 3);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(TweenManager::Current().IsTweening(&moving));
    EXPECT_EQ(moving.LocalScale(), Vector3(2)) << "killed with complete: at the end value";
    EXPECT_FLOAT_EQ(moving.Position().y, 3);
    const Vector3 held = moving.Position();
    StepSeconds(0.5f);
    EXPECT_EQ(moving.Position(), held);
    EXPECT_TRUE(s.IsActive());
    // DOMove aims at x 1 and the joined tween at x 3, so a value above 1 comes from the sequence.
    EXPECT_GT(other.Position().x, 1) << "the other object's tweens carry on";
}

TEST_F(TweenTargetTest, DelayedCallRunsOnRealTimeAndCanBeCancelled) {
    int calls = 0;
    Time::SetTimeScale(0);
    // The calls add 1, 10 and 100, so the total tells which of them ran.
    Tween real = DelayedCall(0.5f, [&] { ++calls; });
    // The last argument, false, puts this call on scaled time, which stands still at scale 0.
    Tween scaled = DelayedCall(
        0.5f, [&] { calls += 10; }, false);
    Tween cancelled = DelayedCall(0.5f, [&] { calls += 100; });
    StepSeconds(0.25f);
    cancelled.Kill();
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(real.IsActive());
    EXPECT_TRUE(scaled.IsActive());
    Time::SetTimeScale(1);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenTargetTest, DelayedCallMayKillItselfOrRepeat) {
    int calls = 0;
    Tween once = DelayedCall(0.1f, [&] { ++calls; });
    // This takes the place of the callback DelayedCall installed: 1 + 3 * 10 = 31, where keeping
    // both would give 32.
    once.OnStepComplete([&] {
        ++calls;
        once.Kill();
    });
    DelayedCall(0.1f, [&] { calls += 10; }).SetLoops(3);
    StepSeconds(1);
    EXPECT_EQ(calls, 31) << "the replaced callback ran once, the repeating one three times";
}

TEST_F(TweenTargetTest, VirtualFloatHandsOutValues) {
    std::vector<float> seen;
    Virtual::Float(1, -1, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    StepSeconds(1.1f);
    ASSERT_FALSE(seen.empty());
    // From 1 to -1 in one second is -2 per second, so the first frame hands out 1 - 2 * kDt.
    EXPECT_NEAR(seen.front(), 1 - 2 * kDt, 1e-4);
    EXPECT_FLOAT_EQ(seen.back(), -1);
    // InQuad squares the progress: 0.5 * 0.5 * 10 = 2.5.
    EXPECT_FLOAT_EQ(Virtual::EasedValue(0, 10, 0.5f, Ease::InQuad), 2.5f);
}

}  // namespace
