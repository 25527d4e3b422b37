// Panels and buttons coming in and going out: moves on the axes they use, scales, their
// notifications, reversing half way, and the jumps to either end, on the headless clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "game/ingame/ui/UIMove.h"
#include "game/ingame/ui/UIScale.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Game;
using Strings = std::vector<std::string>;

namespace {

// Moves or scales one panel on a test canvas and checks places part way, at the end, after a
// reversal and after a jump. MakeMove and MakeScale add the component to that panel and hook its
// signals to calls, which therefore tells both which notifications came and in what order. calls
// is never emptied within a test, so the expected lists run from its beginning.
class UITweenTest : public Testing::UiTestWorld {
protected:
    UITweenTest() {
        Engine::Canvas* canvas = MakeCanvas();
        rect = MakeRect("panel", canvas->transform(), {100, 100}, {10, 20});
    }

    // A move of one second from (10, 20) out to (300, -400) in, on the axes given.
    UIMove* MakeMove(bool useX, bool useY) {
        // The panel already stands at startValue, so a first GoIn covers the whole way. A second
        // call adds another component to the same panel, so an earlier one should be destroyed
        // first.
        auto* move = rect->gameObject().AddComponent<UIMove>();
        move->container = rect;
        move->tweenTime = 1;
        move->useX = useX;
        move->useY = useY;
        move->startValue = {10, 20, 0};
        move->finalValue = {300, -400, 0};
        Record(move->beforeIn, "beforeIn");
        Record(move->onInDone, "onInDone");
        Record(move->beforeOut, "beforeOut");
        Record(move->onOutDone, "onOutDone");
        return move;
    }

    UIScale* MakeScale() {
        auto* scale = rect->gameObject().AddComponent<UIScale>();
        scale->container = rect;
        scale->tweenTime = 0.5f;
        // z is 1 at both ends, so only x and y shrink, and the out size is (0, 0, 1).
        scale->startValue = {0, 0, 1};
        scale->finalValue = {1, 1, 1};
        Record(scale->beforeIn, "beforeIn");
        Record(scale->afterIn, "afterIn");
        Record(scale->beforeOut, "beforeOut");
        Record(scale->afterOut, "afterOut");
        return scale;
    }

    void Record(Engine::Signal<>& signal, std::string name) {
        signal.Subscribe([this, name] { calls.push_back(name); });
    }

    Engine::Vector2 At() const { return rect->AnchoredPosition(); }

    Engine::RectTransform* rect = nullptr;
    Strings calls;
};

TEST_F(UITweenTest, GoInEasesBothAxesToTheInPlaceAndReportsTheEnd) {
    UIMove* move = MakeMove(true, true);
    EXPECT_TRUE(move->GoIn().IsActive());
    // Checked before time passes: beforeIn must be sent from within GoIn.
    EXPECT_EQ(calls, Strings{"beforeIn"});
    StepSeconds(0.5f);
    // OutSine is about 0.707 at half time, so x is expected near 10 + 290 * 0.707 = 215 and y near
    // 20 - 420 * 0.707 = -277. The tolerance of 3 allows for the clock moving in whole frames.
    const float half = Engine::EaseValue(Engine::Ease::OutSine, 0.5f);
    EXPECT_NEAR(At().x, 10 + 290 * half, 3);
    EXPECT_NEAR(At().y, 20 - 420 * half, 3);
    StepSeconds(0.55f);
    EXPECT_EQ(At(), Engine::Vector2(300, -400));
    EXPECT_EQ(calls, (Strings{"beforeIn", "onInDone"}));
}

TEST_F(UITweenTest, OnlyTheUsedAxesMove) {
    struct Case {
        bool useX, useY;
        Engine::Vector2 in;
    };
    for (const Case& c : {Case{true, false, {300, 20}}, Case{false, true, {10, -400}}}) {
        rect->SetAnchoredPosition({10, 20});
        UIMove* move = MakeMove(c.useX, c.useY);
        move->GoIn();
        StepSeconds(1.05f);
        EXPECT_EQ(At(), c.in) << "x " << c.useX << " y " << c.useY;
        move->ForceOut();
        EXPECT_EQ(At(), Engine::Vector2(10, 20));
        move->ForceIn();
        EXPECT_EQ(At(), c.in);
        // The next pass puts a new UIMove on the same panel. The old one goes only at the end of a
        // frame, hence the step that follows.
        Engine::Destroy(move);
        StepFrames(1);
    }
}

TEST_F(UITweenTest, AMoveOnNeitherAxisStartsNoTween) {
    UIMove* move = MakeMove(false, false);
    EXPECT_FALSE(move->GoIn().IsActive());
    StepSeconds(1.1f);
    EXPECT_EQ(At(), Engine::Vector2(10, 20));
    EXPECT_EQ(calls, Strings{"beforeIn"}) << "no tween, so no end to report";
}

TEST_F(UITweenTest, GoInRightAfterGoOutTurnsBackFromWhereItIs) {
    UIMove* move = MakeMove(true, true);
    // A jump sends no notification, which is why the list below starts with beforeOut.
    move->ForceIn();
    move->GoOut();
    StepSeconds(0.5f);
    const Engine::Vector2 turnedAt = At();
    EXPECT_GT(turnedAt.x, 10);
    EXPECT_LT(turnedAt.x, 300);
    // The turn starts from the point reached, not from x = 10, and takes a full tween time from
    // there.
    move->GoIn();
    StepFrames(1);
    EXPECT_GT(At().x, turnedAt.x) << "on its way in from the turning point";
    StepSeconds(1.05f);
    EXPECT_EQ(At(), Engine::Vector2(300, -400));
    EXPECT_EQ(calls, (Strings{"beforeOut", "beforeIn", "onInDone"})) << "the out move was stopped";
}

TEST_F(UITweenTest, DestroyingAMoveStopsIt) {
    UIMove* move = MakeMove(true, true);
    move->GoIn();
    StepSeconds(0.3f);
    Engine::Destroy(move);
    StepFrames(1);  // destroyed at the frame's end
    // Taken after the frame in which the component is destroyed, since the move may still advance
    // during it. From here the panel must stand still, and no onInDone may follow.
    const Engine::Vector2 stoppedAt = At();
    StepSeconds(1);
    EXPECT_EQ(At(), stoppedAt);
    EXPECT_EQ(calls, Strings{"beforeIn"});
}

TEST_F(UITweenTest, AScaleGrowsInAndShrinksOutWithItsNotifications) {
    UIScale* scale = MakeScale();
    scale->ForceOut();
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(0, 0, 1));
    scale->GoIn();
    StepSeconds(0.25f);
    // 0.25 s is half of the 0.5 s tween, where OutSine gives about 0.707.
    EXPECT_NEAR(rect->LocalScale().x, Engine::EaseValue(Engine::Ease::OutSine, 0.5f), 0.05f);
    StepSeconds(0.3f);
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(1, 1, 1));
    scale->GoOut();
    StepSeconds(0.55f);
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(0, 0, 1));
    // The opening ForceOut left no entry, so the list holds just the two animated ways.
    EXPECT_EQ(calls, (Strings{"beforeIn", "afterIn", "beforeOut", "afterOut"}));
    scale->ForceIn();
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3(1, 1, 1));
}

}  // namespace
