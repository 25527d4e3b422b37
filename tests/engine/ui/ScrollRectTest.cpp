/*
 * Exercises dragging, coasting, elastic and clamped ends, and change reports of a scroll rect by
 * watching the content's anchored x. The constructor lays out the content and steps a frame, and
 * each test then feeds pointer input or sets a value and steps on. Moving the content to the left
 * gives negative x, so the range runs from 0 at the start to -2000 at the far end.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "tests/engine/ui/ScrollListFixture.h"

using namespace Engine;

namespace {

// Content three viewports wide, anchored at the viewport's left edge.
class ScrollRectTest : public Testing::ScrollListFixture {
protected:
    ScrollRectTest() {
        content->SetAnchors({0, 0}, {0, 1});
        // The pivot on the left edge makes the anchored x the position of that edge, so 0 means
        // the start is in view. The vertical anchors give the content the viewport's height.
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({3000, 0});
        content->SetAnchoredPosition({0, 0});
        scroll->SetVertical(false);
        StepFrames(1);  // the scroll rect starts
    }
    float ContentX() const { return content->AnchoredPosition().x; }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    // A screen pixel is two canvas units.
    const Vector2 start = ScreenPoint({300, 0});
    input.Press(start);
    StepFrames(1);
    input.Move(start + Vector2(-6, 0));
    StepFrames(1);
    EXPECT_EQ(ContentX(), 0) << "within the drag threshold";
    input.Move(start + Vector2(-16, 0));  // the drag begins here
    StepFrames(1);
    // The content moves by the distance since the drag began, not since the press: from -16 to
    // -116 is 100 pixels or 200 units.
    input.Move(start + Vector2(-116, 30));
    StepFrames(1);
    EXPECT_FLOAT_EQ(ContentX(), -200);
    EXPECT_EQ(content->AnchoredPosition().y, 0) << "vertical scrolling is off";
}

TEST_F(ScrollRectTest, AReleasedFlingCoastsAndSlowsDown) {
    input.Drag(ScreenPoint({400, 0}), ScreenPoint({0, 0}), 8);  // fast to the left
    const float released = ContentX();
    // The fling goes left, so the sign is turned to compare speeds as positive numbers.
    float speed = -scroll->Velocity().x;
    ASSERT_GT(speed, 1000);
    int frames = 0;
    while (scroll->Velocity().x != 0 && frames < 600) {
        StepFrames(1);
        const float now = -scroll->Velocity().x;
        EXPECT_LE(now, speed) << "frame " << frames;
        speed = now;
        ++frames;
    }
    EXPECT_LT(frames, 600) << "it comes to rest";
    EXPECT_LT(ContentX(), released - 300) << "it coasted on";
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentStops) {
    input.Drag(ScreenPoint({-300, 0}), ScreenPoint({0, 0}), 6);  // pull the start away
    const float pulled = ContentX();
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 600 - 20) << "an elastic pull shows less than the pointer moved";
    StepSeconds(1);
    EXPECT_NEAR(ContentX(), 0, 0.5f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    input.Drag(ScreenPoint({-300, 0}), ScreenPoint({0, 0}), 6);
    EXPECT_EQ(ContentX(), 0);
    // About 833 units a frame, enough to overshoot the 2000-unit range within three frames if the
    // end did not hold it.
    scroll->SetVelocity({-50000, 0});
    StepSeconds(2);
    EXPECT_NEAR(ContentX(), -2000, 0.01f) << "stopped at the far end";
}

TEST_F(ScrollRectTest, ReportsNormalizedPositionWhenTheContentMoves) {
    std::vector<Vector2> reported;
    scroll->onValueChanged.Subscribe([&](Vector2 p) { reported.push_back(p); });
    StepFrames(2);
    EXPECT_TRUE(reported.empty()) << "nothing moved";
    // The content can travel 3000 - 1000 = 2000 units, and a quarter of that to the left is -500.
    // Setting it moves the content at once, and the next frame makes a single report.
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentX(), -500);
    StepFrames(1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].x, 0.25f);
}

}  // namespace
