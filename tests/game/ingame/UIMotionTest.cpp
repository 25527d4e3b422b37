// UIMove and UIScale, the in and out motion of the design scenes' panels and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/ingame/ui/UIMove.h"
#include "game/ingame/ui/UIScale.h"
#include "tests/support/TestWorld.h"

using namespace Game;
using Strings = std::vector<std::string>;

namespace {

// Puts a UIMove on a panel and records its four signals in calls, in the order in which they fire.
// The tests start moves or jump to an end, step the clock past the tween time and compare the
// panel's place. The scale test adds a UIScale to the same panel.
class UIMotionTest : public Testing::TestWorld {
protected:
    UIMotionTest() {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Panel");
        rect = &static_cast<Engine::RectTransform&>(go->transform());
        // Differs from both ends on both axes, so an axis that is not in use can be recognised by
        // its untouched 5 or 7.
        rect->SetAnchoredPosition({5, 7});
        move = go->AddComponent<UIMove>();
        move->container = rect;
        move->startValue = {-100, -300, 0};
        move->finalValue = {100, 300, 0};
        move->tweenTime = 0.5f;
        // The name is copied into a string owned by the callback, since the signal keeps the
        // callback after the loop has ended.
        for (auto [signal, name] : {std::pair{&move->beforeIn, "beforeIn"},
                                    {&move->onInDone, "onInDone"},
                                    {&move->beforeOut, "beforeOut"},
                                    {&move->onOutDone, "onOutDone"}})
            signal->Subscribe([this, name = std::string(name)] { calls.push_back(name); });
    }

    Engine::RectTransform* rect = nullptr;
    UIMove* move = nullptr;
    Strings calls;
};

TEST_F(UIMotionTest, AMoveUsesOnlyItsAxesAndNoneStartsNoTween) {
    struct Case {
        bool useX, useY;
        Engine::Vector2 in, out;
    };
    // With only x in use, going in takes (5, 7) to (100, 7), and the jump out gives (-100, 7).
    // With neither axis in use GoIn returns an inactive tween, and even the jumps leave the panel
    // alone.
    for (const Case& c :
         {Case{true, true, {100, 300}, {-100, -300}}, Case{true, false, {100, 7}, {-100, 7}},
          Case{false, true, {5, 300}, {5, -300}}, Case{false, false, {5, 7}, {5, 7}}}) {
        rect->SetAnchoredPosition({5, 7});
        move->useX = c.useX;
        move->useY = c.useY;
        EXPECT_EQ(move->GoIn().IsActive(), c.useX || c.useY);
        StepSeconds(0.55f);
        EXPECT_EQ(rect->AnchoredPosition(), c.in) << c.useX << c.useY;
        move->ForceOut();
        EXPECT_EQ(rect->AnchoredPosition(), c.out) << c.useX << c.useY;
        move->ForceIn();
        EXPECT_EQ(rect->AnchoredPosition(), c.in) << c.useX << c.useY;
    }
}

TEST_F(UIMotionTest, GoingInMidwayOutTurnsBackFromWhereThePanelIs) {
    // Only x is switched on here. y moves as well, because it is in use by default.
    move->useX = true;
    move->GoOut();
    StepSeconds(0.25f);
    const float midway = rect->AnchoredPosition().y;
    EXPECT_LT(midway, 7);
    EXPECT_GT(midway, -300);
    move->GoIn();
    StepFrames(1);
    // After one frame the panel is slightly above the turning point. A restart from startValue
    // would have put it near -300.
    EXPECT_GT(rect->AnchoredPosition().y, midway) << "no jump back to the start";
    StepSeconds(0.5f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 100, 1e-3);
    EXPECT_NEAR(rect->AnchoredPosition().y, 300, 1e-3);
    // onOutDone is missing because GoIn stopped the outward tween before its end.
    EXPECT_EQ(calls, (Strings{"beforeOut", "beforeIn", "onInDone"}))
        << "the stopped move never reports done";
}

TEST_F(UIMotionTest, AScaleGoesBetweenItsTwoSizes) {
    auto* scale = rect->gameObject().AddComponent<UIScale>();
    scale->container = rect;
    scale->startValue = {0, 0, 0};
    scale->finalValue = {1, 1, 1};
    scale->tweenTime = 0.2f;
    int afterIn = 0;
    scale->afterIn.Subscribe([&] { ++afterIn; });
    // Jumps to the small size first, so that GoIn has the full way to grow.
    scale->ForceOut();
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(0, 0, 0));
    scale->GoIn();
    StepSeconds(0.25f);
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(afterIn, 1);
    scale->GoOut();
    StepSeconds(0.25f);
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(0, 0, 0));
}

}  // namespace
