/*
 * Checks where rectangles end up when their anchors, pivot, size, parent or position change,
 * against coordinates worked out by hand. The tests build small hierarchies without a canvas, so
 * world x and y serve directly as screen points. They set the layout values, often change the
 * parent afterwards, and read back world corners, local positions or anchored positions. No frames
 * are stepped, so a change has to show as soon as it is read.
 */
#include <gmock/gmock.h>

#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class RectTransformTest : public Testing::TestWorld {
protected:
    // A 400 x 200 parent with its pivot in the centre, at the world origin.
    RectTransform& MakeParent() {
        // Only the size is set here, so the pivot in the centre and the place at the origin come
        // from the defaults of a new RectTransform.
        auto* go = GameObject::Create<RectTransform>("parent");
        auto& rect = static_cast<RectTransform&>(go->transform());
        rect.SetSizeDelta({400, 200});
        return rect;
    }
    RectTransform& MakeChild(RectTransform& parent) {
        return static_cast<RectTransform&>(
            GameObject::Create<RectTransform>("child", &parent)->transform());
    }
};

// The world rectangle from the lower-left and upper-right corners.
Rect WorldRect(const RectTransform& rect) {
    // Corner 0 is the lower left and corner 2 the upper right. Two opposite corners describe the
    // rectangle only while it isn't turned.
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // world, parent spanning -200..200 x -100..100
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    // The size is the anchored part of the parent plus sizeDelta, and the pivot sits at
    // anchoredPosition from the anchors. For "stretched" the width is 400 - 20 = 380 and the
    // height 200 - 40 = 160. For "top-right corner" the pivot is at (190, 90), and taking off 60 x
    // 40 gives a lower-left corner of (130, 50).
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-40, -5, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 40}, {130, 50, 60, 40}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {-200, -95, 400, 30}},
        {"left half, pivot left",
         {0, 0},
         {0.5f, 1},
         {0, 0.5f},
         {0, 0},
         {0, 0},
         {-200, -100, 200, 200}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new parent and child for each case, so no layout value carries over from the case
        // before.
        RectTransform& parent = MakeParent();
        RectTransform& child = MakeChild(parent);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        const Rect r = WorldRect(child);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
        EXPECT_EQ(child.AnchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
    RectTransform& parent = MakeParent();
    RectTransform& corner = MakeChild(parent);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-10, -10});
    RectTransform& fill = MakeChild(parent);
    fill.StretchToParent();
    RectTransform& grandchild = MakeChild(fill);
    grandchild.SetAnchors({0, 0}, {0, 0});

    // The parent now spans -300..300 x -150..150. Its upper-right corner less 10 each way is (290,
    // 140), and the grandchild sits on the lower-left corner of the stretched child.
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-10, -10)) << "the anchored position is kept";
    EXPECT_EQ(Vector2(corner.Position()), Vector2(290, 140));
    EXPECT_EQ(fill.Size(), Vector2(600, 300));
    EXPECT_EQ(Vector2(grandchild.Position()), Vector2(-300, -150))
        << "layout reaches grandchildren";

    // With its pivot at the lower left the parent spans 0..600 x 0..300 from the same position, so
    // the corner child moves to (600 - 10, 300 - 10).
    parent.SetPivot({0, 0});  // the parent's rectangle moves up and right of its position
    EXPECT_EQ(Vector2(corner.Position()), Vector2(590, 290));
}

TEST_F(RectTransformTest, PlainMovesAndAnchoredMovesAgree) {
    RectTransform& parent = MakeParent();
    RectTransform& child = MakeChild(parent);
    child.SetAnchors({0, 0}, {0, 0});
    // A local position is measured from the parent's pivot, an anchored one from the anchor, here
    // the lower-left corner at (-200, -100). So (-150, -50) reads back as (50, 50). When the
    // parent shrinks that corner moves to (-100, -50), and the child follows to (-50, 0).
    child.SetLocalPosition({-150, -50, 3});  // as a tween would move it
    EXPECT_EQ(child.AnchoredPosition(), Vector2(50, 50));
    parent.SetSizeDelta({200, 100});
    EXPECT_EQ(child.LocalPosition(), Vector3(-50, 0, 3)) << "z stays; x, y follow the anchor";
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredOrTheWorldPlacement) {
    RectTransform& parent = MakeParent();
    parent.SetLocalPosition({1000, 0, 0});
    auto* looseObject = GameObject::Create<RectTransform>("loose");
    auto& loose = static_cast<RectTransform&>(looseObject->transform());
    loose.SetAnchors({0, 0}, {0, 0});
    loose.SetAnchoredPosition({20, 30});

    // With false the anchored position is kept and the world position follows from it: the
    // parent's lower-left corner is at (800, -100), and adding (20, 30) gives (820, -70). With
    // true, as below, the world position is kept and the anchored one is worked out again.
    loose.SetParent(&parent, false);  // as a template is instantiated
    EXPECT_EQ(loose.AnchoredPosition(), Vector2(20, 30));
    EXPECT_EQ(Vector2(loose.Position()), Vector2(820, -70));

    loose.SetParent(nullptr, true);
    EXPECT_EQ(Vector2(loose.Position()), Vector2(820, -70));
    loose.SetParent(&parent, true);
    EXPECT_EQ(Vector2(loose.Position()), Vector2(820, -70));
    EXPECT_EQ(loose.AnchoredPosition(), Vector2(20, 30));
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    RectTransform& parent = MakeParent();
    RectTransform& child = MakeChild(parent);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetPivot({0.25f, 0.5f});
    // Each offset places one corner relative to its own anchor and must leave the opposite corner
    // alone, whatever the pivot. The rectangle then runs from -190 to 170 and from -80 to 60.
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30, -40));
    EXPECT_EQ(WorldRect(child), (Rect{-190, -80, 360, 140}));

    // The anchors still span the parent's 400 units, so the width can become 100 only through a
    // size delta of -300. The height isn't touched.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(child.Size(), Vector2(100, 140));
}

TEST_F(RectTransformTest, ScreenPointsMeetTurnedAndScaledRectangles) {
    RectTransform& parent = MakeParent();
    parent.SetLocalPosition({100, 100, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Vector2 local;
    // The conversion undoes the position, then the turn, then the scale. The offset (-20, 60)
    // turned back by 90 degrees is (60, 20), and halved it is (30, 10).
    ASSERT_TRUE(parent.ScreenPointToLocalPoint({100 - 20, 100 + 60}, local));
    EXPECT_NEAR(local.x, 30, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    EXPECT_TRUE(parent.ContainsScreenPoint({100 - 190, 100 + 10}));   // local (5, 95)
    EXPECT_FALSE(parent.ContainsScreenPoint({100 + 10, 100 + 410}));  // local (205, -5) is out

    // Turned a quarter about the y axis, the rectangle's plane runs along the line of sight, so a
    // screen point meets no single local point.
    parent.SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(parent.ScreenPointToLocalPoint({100, 100}, local)) << "seen edge-on";
}

TEST_F(RectTransformTest, InterfaceComponentsNeedARectangle) {
    // Created without the RectTransform type argument, the object has an ordinary transform, and
    // asking for its rectangle has to throw.
    auto* plain = GameObject::Create("plain");
    EXPECT_THROW(RectTransformOf(plain->transform()), std::logic_error);
}

}  // namespace
