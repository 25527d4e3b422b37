// The gesture demonstrations as the design scenes assemble them: the drawing hand's
// strokes, loop and stop; the turning demonstration's two runs; the pinch's showing.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"
#include "framework/events/Messenger.h"
#include "game/scenes/ingame/TutorialAssembly.h"
#include "game/tutorial/DrawTutorail.h"
#include "game/tutorial/RotateTutorial.h"
#include "game/tutorial/ScaleTutorial.h"
#include "tests/support/TestWorld.h"

namespace {

using Game::DrawTutorail;
using Game::ETutotialPosition;
using Game::GameEvent;
using Game::RotateTutorial;
using LFramework::Messenger;

// Demonstrations are built for real, then driven only through the Tutorial broadcast and simulated
// time. Tests check state straight after Send, with no frame between, so showing and hiding have
// to take effect within the broadcast itself.
class DemonstrationsTest : public Testing::TestWorld {
protected:
    DemonstrationsTest() {
        // The renderer and the input system each get the same 1080 by 1920 size, and both are set
        // before the demonstrations are built.
        world().Service<Engine::RenderService>().SetScreenSize(1080, 1920);
        world().Service<Engine::InputSystem>().SetScreen(1080, 1920, 160);
        Game::Scenes::BuildDemonstrations({0, 0});
        // One frame runs before the lookups and the first Send, so the components' first frame is
        // already behind every test.
        StepFrames(1);
        drawing = Engine::FindObjectOfType<DrawTutorail>();
        turning = Engine::FindObjectOfType<RotateTutorial>();
    }

    // All demonstrations share this one event and tell their own hint by the position value; the
    // point argument stays zero throughout.
    static void Send(ETutotialPosition position, bool show) {
        Messenger::Broadcast(GameEvent::Tutorial, position, Engine::Vector3(0), show);
    }
    Engine::Vector3 Hand() const { return drawing->hand->Position(); }
    // The index is not checked here; the first test asserts that at least three strokes exist
    // before using it.
    Engine::Vector3 From(int i) const { return drawing->points[i].from->Position(); }
    Engine::Vector3 To(int i) const { return drawing->points[i].to->Position(); }
    bool DrawingShown() const { return drawing->container->ActiveInHierarchy(); }

    DrawTutorail* drawing = nullptr;
    RotateTutorial* turning = nullptr;
};

TEST_F(DemonstrationsTest, TheDrawingHandDrawsThreeStrokesAndStartsAgain) {
    ASSERT_TRUE(drawing && drawing->points.size() >= 3u);
    EXPECT_FALSE(DrawingShown());
    Send(ETutotialPosition::DrawFingle, true);
    EXPECT_TRUE(DrawingShown());
    EXPECT_EQ(Hand(), From(0));
    EXPECT_FLOAT_EQ(drawing->hand->LocalScale().x, 0);
    // Stroke i: up 0.25 s, 0.05 s, the stroke 1 s, 0.05 s, down 0.25 s, then 0.1 s (2.5 s
    // after the third): the strokes start at 0, 1.7 and 3.4 s, the next round at 7.5 s.
    StepSeconds(1.32f);
    // The hand has grown by 0.25 s and draws from 0.3 to 1.3 s, so 1.32 s falls in the short hold
    // before it shrinks at 1.35 s: at the end point and still full size.
    EXPECT_NEAR(Hand().y, To(0).y, 0.01f) << "the first stroke ends at its end";
    EXPECT_FLOAT_EQ(drawing->hand->LocalScale().x, 1);
    // The second stroke starts at 1.7 s and draws from 2.0 to 3.0 s, so 2.5 s is about halfway
    // along it.
    StepSeconds(2.5f - 1.32f);
    EXPECT_NEAR(Hand().x, From(1).x, 0.01f) << "the second stroke on its own line";
    EXPECT_GT(Hand().y, From(1).y);
    // The third stroke has shrunk away by 5.0 s and the next round begins at 7.5 s, so 6.0 s lies
    // inside the pause.
    StepSeconds(6.0f - 2.5f);
    EXPECT_EQ(Hand(), From(0)) << "after the third stroke it waits at the first";
    EXPECT_FLOAT_EQ(drawing->hand->LocalScale().x, 0);
    // At 8.0 s the new round is 0.5 s old: grown, and 0.2 s into the first line.
    StepSeconds(8.0f - 6.0f);
    EXPECT_TRUE(drawing->IsPlaying()) << "it goes on until the hint is hidden";
    EXPECT_FLOAT_EQ(drawing->hand->LocalScale().x, 1);
    EXPECT_NEAR(Hand().x, From(0).x, 0.01f);
}

TEST_F(DemonstrationsTest, HiddenMidStrokeTheHandStopsWhereItIsAndShownAgainStartsOver) {
    Send(ETutotialPosition::DrawFingle, true);
    // Drawing began at 0.3 s, so the hide comes mid-line. Checking that the hand has left its
    // start keeps the later comparisons from passing on a hand that never moved.
    StepSeconds(0.8f);
    Send(ETutotialPosition::DrawFingle, false);
    const Engine::Vector3 stopped = Hand();
    EXPECT_FALSE(DrawingShown());
    EXPECT_FALSE(drawing->IsPlaying());
    EXPECT_GT(stopped.y, From(0).y);
    // The line would have run on until 1.3 s, so a motion that outlived the hide would shift the
    // hand here.
    StepSeconds(0.5f);
    EXPECT_EQ(Hand(), stopped);
    Send(ETutotialPosition::DrawFingle, true);
    EXPECT_EQ(Hand(), From(0));
    EXPECT_FLOAT_EQ(drawing->hand->LocalScale().x, 0);
}

TEST_F(DemonstrationsTest, OtherHintsLeaveTheDrawingAlone) {
    Send(ETutotialPosition::DrawFingle, true);
    // A hide meant for another hint must be ignored; reacting to the show flag alone would close
    // the drawing.
    Send(ETutotialPosition::Color, false);
    EXPECT_TRUE(DrawingShown());
}

TEST_F(DemonstrationsTest, TheTurningDemonstrationRunsTwiceAndGoesAwayByItself) {
    ASSERT_TRUE(turning);
    Engine::Transform& rotate = *turning->containerRotate;
    Engine::Transform& move = *turning->containerMove;
    Send(ETutotialPosition::RotateFingle, true);
    EXPECT_TRUE(rotate.gameObject().ActiveSelf());
    EXPECT_FALSE(move.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(rotate.LocalScale().x, RotateTutorial::kShownScale);
    StepSeconds(1.3f);
    EXPECT_FALSE(rotate.gameObject().ActiveSelf()) << "the fingers have turned";
    EXPECT_TRUE(move.gameObject().ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_GT(move.LocalPosition().y, turning->localRootPositon.y) << "the drag goes up";
    // One run: 1.2 + 0.05 + 0.1 + 0.5 + 0.1 + 0.05 + 1 s.
    StepSeconds(3.0f - 1.9f + 0.1f);
    // This is 3.1 s in, 0.1 s into the second run, which must have put the drag container back to
    // zero scale and its root position.
    EXPECT_TRUE(rotate.gameObject().ActiveSelf()) << "the second run turns again";
    EXPECT_FLOAT_EQ(move.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(move.LocalPosition().y, turning->localRootPositon.y);
    // Now 6.1 s in, just past two runs of 3 s, and no hide was sent.
    StepSeconds(3.0f);
    EXPECT_FALSE(turning->IsPlaying());
    EXPECT_FALSE(rotate.gameObject().ActiveSelf());
    EXPECT_FALSE(move.gameObject().ActiveSelf());
}

TEST_F(DemonstrationsTest, HidingTheTurningHintStopsIt) {
    Send(ETutotialPosition::RotateFingle, true);
    // By 1.5 s the drag container has taken over from the turning one, so the hide must close the
    // second phase without bringing back the first.
    StepSeconds(1.5f);
    Send(ETutotialPosition::RotateFingle, false);
    EXPECT_FALSE(turning->IsPlaying());
    EXPECT_FALSE(turning->containerRotate->gameObject().ActiveSelf());
    EXPECT_FALSE(turning->containerMove->gameObject().ActiveSelf());
}

TEST_F(DemonstrationsTest, ThePinchShowsWithItsHint) {
    auto* pinching = Engine::FindObjectOfType<Game::ScaleTutorial>();
    ASSERT_TRUE(pinching);
    EXPECT_FALSE(pinching->container->gameObject().ActiveSelf());
    Send(ETutotialPosition::ScaleFingle, true);
    EXPECT_TRUE(pinching->container->gameObject().ActiveSelf());
    Send(ETutotialPosition::ScaleFingle, false);
    EXPECT_FALSE(pinching->container->gameObject().ActiveSelf());
}

}  // namespace
