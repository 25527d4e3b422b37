/*
 * Builds sequences from steps on a game object, advances the test world's clock and compares the
 * object's transform, colours and callback order with values worked out by hand. A sequence is
 * either started by its own play-on-awake flag or built through Tween() and then played. Steps run
 * one after another unless they are joined or inserted, and their ends are relative unless marked
 * to persist. The helpers add a step and return it, so a test can still adjust its placement
 * before the object wakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/AutoSequence.h"
#include "framework/tween/AutoStepAnchoredPosition.h"
#include "framework/tween/AutoStepCallback.h"
#include "framework/tween/AutoStepGraphicColor.h"
#include "framework/tween/AutoStepInterval.h"
#include "framework/tween/AutoStepPhysicsBody.h"
#include "framework/tween/AutoStepTransform.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;
using Engine::Vector3;
using TransformType = AutoStepTransform::Type;
using JoinType = AutoStepTween::JoinType;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class AutoSequenceTest : public Testing::TestWorld {
protected:
    // An object with an AutoSequence; `configure` sets it up before it wakes, as a
    // scene would.
    template <class Configure>
    AutoSequence* Make(Configure configure, Vector3 at = {0, 0, 0}) {
        // The batch lasts until the function returns, so the component wakes with its steps and
        // flags in place. A play-on-awake flag set after that would come too late for the wake.
        Engine::World::LifecycleBatch batch(world());
        Engine::GameObject* object = Engine::GameObject::Create("animated");
        object->transform().SetLocalPosition(at);
        auto* sequence = object->AddComponent<AutoSequence>();
        configure(*sequence);
        return sequence;
    }
    static AutoStepTransform& Transform(AutoSequence& s, TransformType type, Vector3 end,
                                        float duration, bool persist = false) {
        auto& step = s.AddStep<AutoStepTransform>();
        step._type = type;
        step._end = end;
        step._duration = duration;
        step._persist = persist;
        return step;
    }
    AutoStepCallback& Callback(AutoSequence& s, const std::string& tag) {
        auto& step = s.AddStep<AutoStepCallback>();
        // The tag is copied into the callback, which fires many frames after this call has ended.
        step._event.Subscribe([this, tag] { calls.push_back(tag); });
        return step;
    }
    static Vector3 Position(AutoSequence* s) { return s->transform().LocalPosition(); }

    std::vector<std::string> calls;
};

TEST_F(AutoSequenceTest, TwoRelativeStepsAddUpAndTheObjectWaitsAtItsStart) {
    AutoSequence* s = Make(
        [](AutoSequence& s) {
            Transform(s, TransformType::Position, {1, 0, 0}, 1);
            Transform(s, TransformType::Position, {1, 0, 0}, 1);
        },
        {2, 0, 0});
    Engine::Tween played = s->Tween();
    // Two appended steps of 1 s each make 2 s.
    EXPECT_FLOAT_EQ(played.Duration(), 2);
    ExpectNear(Position(s), {2, 0, 0}, "after building");
    // Time passes without effect here, as building a sequence does not play it.
    StepSeconds(0.5f);
    ExpectNear(Position(s), {2, 0, 0}, "until played");
    played.Play();
    StepSeconds(1);
    // Relative ends add up from where the object stands: 2 + 1 = 3 after one second, then 3 + 1 =
    // 4.
    ExpectNear(Position(s), {3, 0, 0}, "after the first step");
    StepSeconds(1);
    ExpectNear(Position(s), {4, 0, 0}, "after the second step");
    StepFrames(1);
    EXPECT_FALSE(played.IsActive()) << "auto-killed once complete";
}

TEST_F(AutoSequenceTest, PlayOnAwakeStartsWithTheFirstFrame) {
    AutoSequence* s = Make([](AutoSequence& s) {
        Transform(s, TransformType::Position, {0, 2, 0}, 1);
        s._playOnAwake = true;
    });
    StepSeconds(0.5f);
    // Halfway through the second, y is half of 2. A frame of 1/60 s moves it by about 0.033, so
    // the tolerance covers one frame of difference in the start.
    EXPECT_NEAR(Position(s).y, 1, 0.05f);
}

TEST_F(AutoSequenceTest, BuildingLeavesEveryTweenedPropertyAsItWas) {
    Engine::World::LifecycleBatch batch(world());
    Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("panel");
    // The cast holds because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<Engine::RectTransform&>(object->transform());
    rect.SetAnchoredPosition({5, 5});
    auto* image = object->AddComponent<Engine::Image>();
    auto* s = object->AddComponent<AutoSequence>();
    auto& slide = s->AddStep<AutoStepAnchoredPosition>();
    slide._end = {10, 0, 1};
    slide._duration = 0.5f;
    auto& tint = s->AddStep<AutoStepGraphicColor>();
    tint._color = {1, 0, 0, 1};
    tint._duration = 0.5f;
    Transform(*s, TransformType::Scale, {2, 2, 2}, 0.5f, true);
    Transform(*s, TransformType::Rotation, {0, 0, 90}, 0.5f);
    // This call only builds. The checks after it would catch a build that left a property at a
    // step's end or partway there.
    s->Tween();
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(5, 5));
    EXPECT_EQ(rect.LocalPosition().z, 0);
    EXPECT_EQ(image->GetColor(), Engine::Color::White());
    ExpectNear(rect.LocalScale(), {1, 1, 1}, "scale");
    ExpectNear(rect.LocalEulerAngles(), {0, 0, 0}, "rotation");

    s->Tween().Play();
    // Four steps of 0.5 s end at 2 s; the extra 0.05 s keeps the last one from being read just
    // short of its end.
    StepSeconds(2.05f);
    // The slide is relative, so (5, 5) plus (10, 0) gives (15, 5), and the third component of its
    // end goes to the local z. The scale step persists, so 2 is its absolute end.
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(15, 5));
    EXPECT_EQ(rect.LocalPosition().z, 1);
    EXPECT_EQ(image->GetColor(), (Engine::Color{1, 0, 0, 1}));
    ExpectNear(rect.LocalScale(), {2, 2, 2}, "scale");
    ExpectNear(rect.LocalEulerAngles(), {0, 0, 90}, "rotation");
}

TEST_F(AutoSequenceTest, AStepWithoutDurationSetsItsEndAtItsPlace) {
    AutoSequence* s = Make([](AutoSequence& s) {
        s.AddStep<AutoStepInterval>()._interval = 0.5f;
        Transform(s, TransformType::Scale, {3, 3, 3}, 0, true);
        Transform(s, TransformType::Position, {1, 0, 0}, 1);
        s._playOnAwake = true;
    });
    // The interval holds the scale step back until 0.5 s, so at 0.4 s nothing may have changed,
    // even though that step takes no time of its own.
    StepSeconds(0.4f);
    ExpectNear(s->transform().LocalScale(), {1, 1, 1}, "before its place");
    StepSeconds(0.2f);
    ExpectNear(s->transform().LocalScale(), {3, 3, 3}, "at once after its place");
    // The move also begins at 0.5 s, because the scale step adds no length. At 0.6 s it is 0.1 s
    // into its run and x is about 0.1.
    EXPECT_GT(Position(s).x, 0);
    EXPECT_LT(Position(s).x, 0.2f);
}

TEST_F(AutoSequenceTest, StepsAreAppendedJoinedOrInsertedAndCallbacksFireInTimeOrder) {
    // The move runs from 0 to 1 s with the scale alongside it until 0.5 s. The turn is inserted at
    // 2 s and ends at 2.5 s, which sets the total length. The "end" callback is appended after
    // that, while "early" is inserted at 0.25 s and so fires first although it was added last.
    AutoSequence* s = Make([this](AutoSequence& s) {
        Transform(s, TransformType::Position, {1, 0, 0}, 1);
        Transform(s, TransformType::Scale, {1, 1, 1}, 0.5f)._joinType = JoinType::Join;
        auto& turn = Transform(s, TransformType::Rotation, {0, 0, 360}, 0.5f);
        turn._joinType = JoinType::Insert;
        turn._insertTime = 2;
        Callback(s, "end");
        auto& early = Callback(s, "early");
        early._insert = true;
        early._insertTime = 0.25f;
        s._playOnAwake = true;
    });
    EXPECT_FLOAT_EQ(s->Tween().Duration(), 2.5f);
    StepSeconds(0.5f);
    ExpectNear(s->transform().LocalScale(), {2, 2, 2}, "the joined step ran alongside");
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    // This reaches 2.25 s, halfway through the turn from 2 to 2.5 s, so 180 of the 360 degrees are
    // done. Taken as an absolute end, 360 would equal the start and nothing would turn.
    StepSeconds(1.75f);
    EXPECT_NEAR(s->transform().LocalEulerAngles().z, 180, 1) << "a relative turn goes all round";
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    // At 2.55 s the sequence is past its end, so the appended callback has fired, and "early" has
    // not fired a second time.
    StepSeconds(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "end"}));
}

TEST_F(AutoSequenceTest, AnAbsoluteEndIsWhereTheNextRelativeStepStarts) {
    AutoSequence* s = Make([](AutoSequence& s) {
        Transform(s, TransformType::Position, {5, 0, 0}, 0.5f, true);
        Transform(s, TransformType::Position, {1, 1, 0}, 0.5f);
        Transform(s, TransformType::Rotation, {0, 0, 350}, 0.5f, true);
        s._playOnAwake = true;
    });
    // The absolute step ends at x = 5 after 0.5 s. At 0.75 s half of (1, 1) has been added to it,
    // giving (5.5, 0.5); counted from the original position, the second step would be far off.
    StepSeconds(0.75f);
    ExpectNear(Position(s), {5.5f, 0.5f, 0}, "halfway through the relative step");
    StepSeconds(0.5f);
    ExpectNear(Position(s), {6, 1, 0}, "after the relative step");
    // At 1.25 s the turn is half done. From 0 to 350 the short way is 10 degrees backwards, so
    // half of it reads 355; the long way would read 175.
    EXPECT_NEAR(s->transform().LocalEulerAngles().z, 355, 0.5f) << "the short way round";
    StepSeconds(0.3f);
    EXPECT_NEAR(s->transform().LocalEulerAngles().z, 350, 1e-3f);
}

TEST_F(AutoSequenceTest, ADelayedLoopingSequenceRunsOnRealTimeWhenAsked) {
    // The delay of 0.5 s is followed by two runs of 1 s, one forward and one back, so the whole
    // ends at 2.5 s.
    AutoSequence* s = Make([](AutoSequence& s) {
        Transform(s, TransformType::Position, {1, 0, 0}, 1);
        s._delay = 0.5f;
        s._loopTime = 2;
        s._loopType = Engine::LoopType::Yoyo;
        s._ignoreTimeScale = true;
        s._playOnAwake = true;
    });
    // With the time scale at zero, scaled time stands still, so movement from here on can only
    // come from real time.
    Engine::Time::SetTimeScale(0);
    StepSeconds(0.45f);
    EXPECT_EQ(Position(s).x, 0) << "still waiting";
    // The checks fall at 1 s, halfway forward, then at 2 s, halfway back, and at 2.55 s, when the
    // object is at its start and no tween is left.
    StepSeconds(0.55f);
    EXPECT_NEAR(Position(s).x, 0.5f, 0.05f);
    StepSeconds(1);
    EXPECT_NEAR(Position(s).x, 0.5f, 0.05f) << "on its way back";
    StepSeconds(0.55f);
    EXPECT_EQ(Position(s).x, 0);
    EXPECT_EQ(Engine::TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(AutoSequenceTest, BodyStepsMoveTheBodyThroughItsParentOnTheFixedClock) {
    // A fixed step of 0.02 s is longer than a frame of 1/60 s, which lets the test see a frame in
    // which the body must not move.
    Engine::Time::SetFixedDeltaTime(0.02f);
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetLocalEulerAngles({0, 0, 30});
    AutoSequence* s = Make([](AutoSequence& s) {
        // A kinematic body is not pulled by gravity, so its movement comes from the steps alone.
        s.gameObject().AddComponent<Engine::Rigidbody2D>()->SetKinematic(true);
        auto& move = s.AddStep<AutoStepPhysicsBody>();
        move._end = {1, 0, 0};
        move._duration = 1;
        auto& turn = s.AddStep<AutoStepPhysicsBody>();
        turn._type = AutoStepPhysicsBody::Type::Rotation;
        turn._end = {0, 0, 45};
        turn._duration = 1;
        turn._joinType = JoinType::Join;
        s._updateType = Engine::UpdateType::Fixed;
    });
    // Passing false keeps the local position, so the object sits at the parent's origin and its
    // local coordinates start at zero.
    s->transform().SetParent(&parent->transform(), false);
    s->Tween().Play();
    ExpectNear(Position(s), {0, 0, 0}, "built and waiting");
    StepFrames(1);  // no fixed step is due within the first 1/60 s
    ExpectNear(Position(s), {0, 0, 0}, "no fixed step yet");
    StepSeconds(1.05f);
    ExpectNear(Position(s), {1, 0, 0}, "local end");
    const Vector3 world = s->transform().Position();
    // The parent scales the local end (1, 0, 0) by 2, turns it by 30 degrees and shifts it by 10:
    // x is 10 + 1.732 and y is 1.
    EXPECT_NEAR(world.x, 10 + 2 * std::cos(30 * Engine::kDeg2Rad), 1e-3f);
    EXPECT_NEAR(world.y, 2 * std::sin(30 * Engine::kDeg2Rad), 1e-3f);
    EXPECT_NEAR(s->transform().LocalEulerAngles().z, 45, 1e-2f);
}

TEST_F(AutoSequenceTest, DestroyingTheObjectStopsTheDelayedStartAndTheSequence) {
    AutoSequence* s = Make([this](AutoSequence& s) {
        Callback(s, "never");
        s._delay = 1;
        s._playOnAwake = true;
    });
    StepSeconds(0.5f);
    // The object goes at 0.5 s, in the middle of the 1 s delay. The test then runs to 1.5 s, past
    // the moment at which the callback would have fired.
    Engine::Destroy(&s->gameObject());
    StepSeconds(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Engine::TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(AutoSequenceTest, WithoutAutoKillTheSequenceStaysToBePlayedAgain) {
    AutoSequence* s = Make([this](AutoSequence& s) {
        Transform(s, TransformType::Position, {1, 0, 0}, 0.5f);
        Callback(s, "done");
        s._autoKill = false;
        s._playOnAwake = true;
    });
    StepSeconds(0.6f);
    // The sequence ended at 0.5 s and is still active at 0.6 s, which Restart depends on.
    ASSERT_TRUE(s->Tween().IsActive());
    s->Tween().Restart();
    StepSeconds(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "done"}));
    // Restart goes back to the start recorded for the first run. A relative step measured afresh
    // from x = 1 would end at 2.
    ExpectNear(Position(s), {1, 0, 0}, "played from its start again");
}

TEST_F(AutoSequenceTest, AStepTheObjectCannotTakeIsReportedAndLeftOut) {
    // The capture has to exist before the sequence is built, or the error would go to the usual
    // sink.
    Testing::LogCapture log;
    AutoSequence* s = Make([](AutoSequence& s) {
        // The object has no graphic to colour, so this step is dropped with its 1 s. The move
        // remains, and the total is 1 s instead of 2.
        s.AddStep<AutoStepGraphicColor>()._duration = 1;
        Transform(s, TransformType::Position, {1, 0, 0}, 1);
    });
    EXPECT_FLOAT_EQ(s->Tween().Duration(), 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("'animated'"), std::string::npos);
}

}  // namespace
