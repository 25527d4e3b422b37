/*
 * Checks the setters that change one or both coordinates of a rectangle's anchored position. The
 * fixture hangs a rectangle on the top-right corner of a 400 x 200 parent, and the test then moves
 * X, Y and both in turn, each step building on the position left by the one before.
 */
#include "framework/helpers/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

// A rectangle anchored on its parent's top-right corner, so that its anchored position
// and its local position differ.
class RectTransformExtensionsTest : public Testing::TestWorld {
protected:
    RectTransformExtensionsTest() {
        parent.SetSizeDelta({400, 200});
        rect.SetParent(&parent, false);
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetAnchoredPosition({-30, -40});
    }

    static Engine::RectTransform& MakeRect(const char* name) {
        return static_cast<Engine::RectTransform&>(
            Engine::GameObject::Create<Engine::RectTransform>(name)->transform());
    }

    Engine::RectTransform& parent = MakeRect("parent");
    Engine::RectTransform& rect = MakeRect("rect");
};

TEST_F(RectTransformExtensionsTest, EachSetterMovesOneAxisOfTheAnchoredPosition) {
    SetAnchoredPositionX(rect, -100);
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(-100, -40));
    // The corner lies at (200, 100) from the parent's centre, so the anchored (-100, -40) becomes
    // the local (100, 60).
    EXPECT_FLOAT_EQ(rect.LocalPosition().x, 100) << "measured from the top-right corner";
    EXPECT_FLOAT_EQ(rect.LocalPosition().y, 60);

    SetAnchoredPositionY(rect, 5);
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(-100, 5));

    SetAnchoredPosition(rect, 7, 8);
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(7, 8));
}

}  // namespace
