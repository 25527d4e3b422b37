// Handling a decal with the fingers and with the mouse standing in for them.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/gesture/TransformGesture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TwoFingerTracker.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Phase = TouchPhase;

namespace {

// A 100 x 100 screen, one world unit per pixel, and a 10 x 10 decal at (50, 50).
class TransformGestureTest : public Testing::TestWorld {
protected:
    // The orthographic size is half the view's height: 50 units either way from y = 50 cover 0 to
    // 100, so screen and world coordinates have the same numbers.
    TransformGestureTest() {
        world().Service<RenderService>().SetScreenSize(100, 100);
        world().Service<InputSystem>().SetScreen(100, 100, 160);
        auto* eye = GameObject::Create("Camera");
        eye->transform().SetPosition({50, 50, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographicSize(50);
        camera->SetMain(true);

        decal = GameObject::Create("Sticker");
        decal->transform().SetPosition({50, 50, 0});
        decal->AddComponent<BoxCollider2D>()->SetSize({10, 10});
        gesture = decal->AddComponent<TransformGesture>();
        gesture->began.Subscribe([this] { ++began; });
        gesture->ended.Subscribe([this] { ++ended; });
    }

    Vector3 Position() const { return decal->transform().Position(); }
    // Brings the angle into the half-turn range, so that a small clockwise turn reads as -10 and
    // not as 350.
    float Angle() const { return NormalizeAngle180(decal->transform().EulerAngles().z); }
    float Scale() const { return decal->transform().LocalScale().x; }

    // The callback lets the driver step frames itself, which is why a test can check the result of
    // a Drag without calling StepFrames.
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
    GameObject* decal = nullptr;
    TransformGesture* gesture = nullptr;
    int began = 0;
    int ended = 0;
};

void ExpectNearInPlane(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(TransformGestureTest, OneFingerDragsTheDecalAndEndsOnce) {
    // The press lands 2 to the right of the decal's centre, and that offset is kept: the finger
    // ends at (72, 30), the decal at (70, 30).
    input.Drag({52, 50}, {72, 30}, 4);
    ExpectNearInPlane(Position(), {70, 30, 0});
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(gesture->IsActive());

    input.Finger(3, Phase::Began, {70, 30});
    StepFrames(1);
    input.Finger(3, Phase::Moved, {60, 35});
    StepFrames(1);
    input.Finger(3, Phase::Ended, {60, 35});
    StepFrames(1);
    ExpectNearInPlane(Position(), {60, 35, 0});
    EXPECT_EQ(ended, 2);
}

TEST_F(TransformGestureTest, TwoFingersTwistAndPinchAboutTheirCentre) {
    decal->transform().SetPosition({55, 50, 0});
    // Neither finger has to be well inside the decal. What counts is their centre, (50, 50), on
    // the edge of a decal that spans 50 to 60 in x.
    input.Finger(0, Phase::Began, {40, 50});
    input.Finger(1, Phase::Began, {60, 50});
    StepFrames(1);
    ASSERT_TRUE(gesture->IsActive()) << "their centre lies on the decal";
    // A quarter turn counter-clockwise, twice as far apart, centre kept.
    input.Finger(0, Phase::Moved, {50, 30});
    // The line from finger 0 to finger 1 goes from (20, 0) to (0, 40), a quarter turn and twice
    // the length, while the centre stays at (50, 50).
    input.Finger(1, Phase::Moved, {50, 70});
    StepFrames(1);
    EXPECT_NEAR(Angle(), 90, 1e-3f);
    EXPECT_NEAR(Scale(), 2, 1e-4f);
    ExpectNearInPlane(Position(), {50, 60, 0});  // (5, 0) from the centre turned and doubled
    // Both fingers slide up together: the decal goes with them.
    input.Finger(0, Phase::Moved, {50, 40});
    input.Finger(1, Phase::Moved, {50, 80});
    StepFrames(1);
    // The centre rose from (50, 50) to (50, 60), so the decal rises by 10 and keeps its angle.
    ExpectNearInPlane(Position(), {50, 70, 0});
    EXPECT_NEAR(Angle(), 90, 1e-3f);

    input.Finger(0, Phase::Ended, {50, 40});
    input.Finger(1, Phase::Ended, {50, 80});
    StepFrames(2);
    EXPECT_EQ(ended, 1);
}

TEST_F(TransformGestureTest, WithItsPivotAtSelfItTurnsAndSizesWhereItLies) {
    gesture->SetPivotAtSelf(true);
    decal->transform().SetPosition({55, 50, 0});
    input.Finger(0, Phase::Began, {40, 50});
    input.Finger(1, Phase::Began, {60, 50});
    StepFrames(1);
    input.Finger(0, Phase::Moved, {50, 30});
    input.Finger(1, Phase::Moved, {50, 70});
    StepFrames(1);
    EXPECT_NEAR(Angle(), 90, 1e-3f);
    EXPECT_NEAR(Scale(), 2, 1e-4f);
    // The same finger moves as in the test above took the decal to (50, 60); with the pivot at
    // itself it stays put.
    ExpectNearInPlane(Position(), {55, 50, 0});
    input.Finger(0, Phase::Ended, {50, 30});
    input.Finger(1, Phase::Ended, {50, 70});
    StepFrames(2);

    // The right button down beside the centre, and the wheel there.
    input.Drag({58, 53}, {98, 53}, 2, MouseButton::Right);
    // The pointer is 3 off the decal's centre both ways, so a turn or pinch about the pointer
    // would shift the decal. It is still over the decal, which now measures 20 by 20.
    input.Move({58, 53});
    input.Wheel(1);
    StepFrames(2);
    EXPECT_NEAR(Angle(), 90 - 40 * TwoFingerTracker::kTwistDegreesPerPixel, 1e-3f);
    ExpectNearInPlane(Position(), {55, 50, 0});
}

TEST_F(TransformGestureTest, MouseWheelPinchesAndRightDragTwists) {
    input.Move({50, 50});
    input.Wheel(2);
    StepFrames(1);
    // Notches multiply: two of them in one frame scale by the factor squared.
    EXPECT_NEAR(Scale(),
                TwoFingerTracker::kPinchPerWheelNotch * TwoFingerTracker::kPinchPerWheelNotch,
                1e-4f);
    // A wheel has no release, so a frame without wheel movement is what ends the pinch.
    StepFrames(1);
    EXPECT_EQ(ended, 1) << "the pinch ends when the wheel stops";

    input.Press({50, 50}, MouseButton::Right);
    StepFrames(1);
    input.Move({90, 50});
    StepFrames(1);
    input.Release({90, 50}, MouseButton::Right);
    StepFrames(2);
    EXPECT_NEAR(Angle(), -40 * TwoFingerTracker::kTwistDegreesPerPixel, 1e-3f)
        << "rightwards turns clockwise";
    ExpectNearInPlane(Position(),
                      {50, 50, 0});  // turned about where the button went down: its centre
    EXPECT_EQ(ended, 2);
}

TEST_F(TransformGestureTest, WheelAwayFromTheDecalDoesNothing) {
    input.Move({10, 10});
    input.Wheel(3);
    StepFrames(2);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(began, 0);
}

TEST_F(TransformGestureTest, ScaleLimitsHold) {
    gesture->SetScaleLimits(0.5f, 1.5f);
    input.Move({50, 50});
    // Ten notches up must stop at the upper limit. The way down, from 1.5 to 0.5, is a factor of 3
    // and gets twice as many.
    for (int i = 0; i < 10; ++i) {
        input.Wheel(1);
        StepFrames(1);
    }
    EXPECT_NEAR(Scale(), 1.5f, 1e-5f);
    for (int i = 0; i < 20; ++i) {
        input.Wheel(-1);
        StepFrames(1);
    }
    EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
}

TEST_F(TransformGestureTest, NothingToGrabWithoutAPressOnAnEnabledCollider) {
    struct Case {
        const char* what;
        bool colliderOn, gestureOn, filterRefuses;
        Vector2 from;
    };
    const Case cases[] = {
        {"press beside the decal, then over it", true, true, false, {20, 50}},
        {"collider off", false, true, false, {50, 50}},
        {"gesture off", true, false, false, {50, 50}},
        {"press refused by the filter", true, true, true, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three settings are written in each round, so nothing carries over from the case
        // before.
        decal->GetComponent<BoxCollider2D>()->SetEnabled(c.colliderOn);
        gesture->SetEnabled(c.gestureOn);
        // The filter outlives the loop and is asked again below, so it holds its own copy of the
        // flag and no reference to the case.
        gesture->SetPressFilter([refuse = c.filterRefuses](Vector2) { return !refuse; });
        input.Drag(c.from, {80, 80}, 4);
        ExpectNearInPlane(Position(), {50, 50, 0});
        // Both counters only go up, so a sum of 0 means that neither signal was raised.
        EXPECT_EQ(began + ended, 0);
    }
    // The last case's filter is still set: it refuses a two-finger start there too.
    input.Move({50, 50});
    input.Wheel(1);
    StepFrames(1);
    EXPECT_EQ(began, 0);
}

TEST_F(TransformGestureTest, SwitchingOffCancelsWithoutEnded) {
    input.Press({50, 50});
    StepFrames(1);
    ASSERT_TRUE(gesture->IsActive());
    // The press is still held here. The release comes while the gesture is off, and switching it
    // on again must neither take up the old press nor raise the ended signal late.
    gesture->SetEnabled(false);
    input.Release({50, 50});
    StepFrames(1);
    gesture->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(gesture->IsActive());
}

}  // namespace
