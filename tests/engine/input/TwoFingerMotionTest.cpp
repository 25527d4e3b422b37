/*
 * Feeds wheel, mouse button and finger events to the driver and checks the motion that
 * Input::TwoFingers() reports after a stepped frame. Events come first and the step second,
 * because everything queued between two steps is folded into one motion. Mouse input can stand in
 * for a pair of fingers, and a real pair takes precedence over it. At rest the scale is 1 and the
 * twist is 0.
 */
#include <cmath>

#include "engine/input/Input.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Phase = TouchPhase;

namespace {

class TwoFingerMotionTest : public Testing::TestWorld {
protected:
    // The driver steps frames through this callback. The base class is built before this member,
    // so world() can be used here.
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
};

TEST_F(TwoFingerMotionTest, WheelPinchesAboutTheCursorForOneFrame) {
    input.Move({100, 200});
    // Notches multiply: two give 1.1 * 1.1 = 1.21, and one notch back gives 1 / 1.1, about 0.909.
    input.Wheel(2);
    StepFrames(1);
    const TwoFingerMotion& m = Input::TwoFingers();
    EXPECT_TRUE(m.active);
    EXPECT_TRUE(m.emulated);
    EXPECT_FLOAT_EQ(m.scale, 1.1f * 1.1f);
    EXPECT_EQ(m.center, Vector2(100, 200));
    EXPECT_EQ(m.twistDegrees, 0);

    input.Wheel(-1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::TwoFingers().scale, 1 / 1.1f) << "rolling back shrinks";
    StepFrames(1);
    EXPECT_FALSE(Input::TwoFingers().active);
    EXPECT_EQ(Input::TwoFingers().scale, 1);
}

TEST_F(TwoFingerMotionTest, RightDragTwistsAboutWhereItPressed) {
    input.Press({100, 100}, MouseButton::Right);
    StepFrames(1);
    EXPECT_TRUE(Input::TwoFingers().active) << "twisting while the button is held";
    EXPECT_EQ(Input::TwoFingers().twistDegrees, 0);
    // Both moves fall into one frame, so the sideways parts add up: 20 + 20 = 40 pixels. The
    // change in y is ignored.
    input.Move({120, 130});
    input.Move({140, 110});
    StepFrames(1);
    const TwoFingerMotion& m = Input::TwoFingers();
    EXPECT_FLOAT_EQ(m.twistDegrees, -40 * TwoFingerTracker::kTwistDegreesPerPixel)
        << "rightwards turns clockwise; only the sideways part counts";
    EXPECT_EQ(m.center, Vector2(100, 100));
    EXPECT_EQ(m.scale, 1);
    EXPECT_FALSE(Input::GetPointer()) << "the right button is not the finger";

    // Going from x = 140 back to 130 turns the other way by 10 pixels. The release in the same
    // frame must not swallow that last movement.
    input.Move({130, 110});
    input.Release({130, 110}, MouseButton::Right);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::TwoFingers().twistDegrees, 10 * TwoFingerTracker::kTwistDegreesPerPixel);
    input.Move({200, 110});
    StepFrames(1);
    EXPECT_FALSE(Input::TwoFingers().active);
    EXPECT_EQ(Input::TwoFingers().twistDegrees, 0);
}

TEST_F(TwoFingerMotionTest, TwoRealFingersPinchTwistAndMove) {
    input.Finger(0, Phase::Began, {0, 0});
    input.Finger(1, Phase::Began, {100, 0});
    StepFrames(1);
    EXPECT_TRUE(Input::TwoFingers().active);
    EXPECT_FALSE(Input::TwoFingers().emulated);
    EXPECT_EQ(Input::TwoFingers().scale, 1) << "the first frame of a pair has nothing to compare";

    // The distance grows from 100 to 200, the line between the fingers turns from 0 to 90 degrees,
    // and the centre goes from (50, 0) to (0, 100).
    input.Finger(1, Phase::Moved, {0, 200});
    input.Wheel(3);  // a mouse does not disturb two real fingers
    StepFrames(1);
    const TwoFingerMotion& m = Input::TwoFingers();
    EXPECT_FLOAT_EQ(m.scale, 2);
    EXPECT_FLOAT_EQ(m.twistDegrees, 90);
    EXPECT_EQ(m.center, Vector2(0, 100));
    EXPECT_EQ(m.centerDelta, Vector2(-50, 100));
}

TEST_F(TwoFingerMotionTest, ChangingFingersNeverJumps) {
    input.Finger(0, Phase::Began, {0, 0});
    input.Finger(1, Phase::Began, {100, 0});
    input.Finger(2, Phase::Began, {0, 300});
    StepFrames(1);
    // The pair is now fingers 1 and 2, centred at (50, 155). Measured against the old pair's
    // centre (50, 0), this would show up as a jump of 155.
    input.Finger(0, Phase::Ended, {0, 0});
    input.Finger(1, Phase::Moved, {100, 10});
    StepFrames(1);
    const TwoFingerMotion& m = Input::TwoFingers();
    EXPECT_TRUE(m.active) << "fingers 1 and 2 are still down";
    EXPECT_EQ(m.center, Vector2(50, 155));
    EXPECT_EQ(m.scale, 1) << "a new pair starts from rest";
    EXPECT_EQ(m.twistDegrees, 0);
    EXPECT_EQ(m.centerDelta, Vector2(0, 0));

    input.Finger(2, Phase::Moved, {0, 210});
    StepFrames(1);
    EXPECT_NE(Input::TwoFingers().scale, 1) << "the new pair moves from the next frame on";

    input.Finger(2, Phase::Ended, {0, 210});
    StepFrames(1);
    EXPECT_FALSE(Input::TwoFingers().active);
}

}  // namespace
