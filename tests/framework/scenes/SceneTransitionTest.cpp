// The scene cover: closing and opening, the loading label, when the cover counts as
// closed, turning back midway, and the scrolling background.
#include <gmock/gmock.h>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "framework/events/Messenger.h"
#include "tests/framework/scenes/SceneCoverWorld.h"

using namespace LFramework;
using Engine::Ref;

namespace {

// Drives the cover through GoIn, which shrinks the iris from scale 33 to 0, and GoOut, which
// widens it again, and looks at its state between steps. Completions made by Track note how often
// they ran and whether the cover counted as closed at that moment. That state turns true only
// after the closing's completion has returned, and false as soon as GoOut is called. The last test
// runs the scrolling background by itself.
class SceneTransitionTest : public Testing::SceneCoverWorld {
protected:
    std::function<void()> Track(Testing::Completion& completion, SceneTransition& cover) {
        return [&completion, &cover] {
            ++completion.calls;
            completion.coveredDuringCall = cover.IsOverrideScreen();
        };
    }
};

TEST_F(SceneTransitionTest, TheCoverStartsOpenWithItsCanvasOffAndItsLabelHidden) {
    SceneTransition* cover = MakeCover();
    EXPECT_EQ(cover->mask->LocalScale(), Engine::Vector3(33, 33, 0));
    EXPECT_EQ(LabelScale(*cover), 0);
    EXPECT_FALSE(cover->canvas->Enabled());
    EXPECT_FALSE(cover->IsOverrideScreen());
    EXPECT_EQ(SceneTransition::Instance(), cover);
}

TEST_F(SceneTransitionTest, TheCoverCountsAsClosedOnlyAfterTheClosingsCompletionRan) {
    SceneTransition* cover = MakeCover();
    Testing::Completion closed;
    cover->GoIn(Track(closed, *cover), true);
    EXPECT_TRUE(cover->canvas->Enabled());
    EXPECT_TRUE(cover->autoMoveBG->IsMoving());
    // The cover is checked before each step and the loop ends with the frame that completes the
    // closing, so the lines below see the state right after it. The limit of 15 frames keeps a
    // closing that never completes from looping forever; the call count then fails.
    for (int frame = 0; frame < 15 && closed.calls == 0; ++frame) {
        EXPECT_FALSE(cover->IsOverrideScreen()) << "frame " << frame;
        StepFrames(1);
    }
    EXPECT_EQ(closed.calls, 1);
    EXPECT_FALSE(closed.coveredDuringCall);
    EXPECT_TRUE(cover->IsOverrideScreen());
    EXPECT_EQ(IrisScale(*cover), 0);
    EXPECT_FLOAT_EQ(LabelScale(*cover), 0.75f);
    // The extra second would reveal a completion that runs twice.
    StepSeconds(1);
    EXPECT_EQ(closed.calls, 1);
}

TEST_F(SceneTransitionTest, WithoutTheLabelTheOpeningLeavesTheLabelAlone) {
    SceneTransition* cover = MakeCover();
    Testing::Completion closed, opened;
    cover->GoIn(Track(closed, *cover), false);
    StepSeconds(0.3f);
    EXPECT_EQ(LabelScale(*cover), 0);
    cover->GoOut(Track(opened, *cover));
    StepSeconds(0.3f);
    EXPECT_EQ(LabelScale(*cover), 0);
    EXPECT_EQ(opened.calls, 1);
    EXPECT_EQ(IrisScale(*cover), 33);
}

struct HideLoadingListener {
    int heard = 0;
    void OnHideLoadingDone() { ++heard; }
};

TEST_F(SceneTransitionTest, TheOpeningTellsAtOnceThenStopsTheScrollAndSwitchesTheCanvasOff) {
    SceneTransition* cover = MakeCover();
    HideLoadingListener listener;
    Messenger::AddListener(Game::GameEvent::HideLoadingDone,
                           Callback<>{&listener, &HideLoadingListener::OnHideLoadingDone});
    Testing::Completion closed, opened;
    cover->GoIn(Track(closed, *cover), true);
    StepSeconds(1);
    ASSERT_TRUE(cover->IsOverrideScreen());

    cover->GoOut(Track(opened, *cover));
    // No frame has been stepped since GoOut, so both the message and the change of state happen
    // inside the call itself.
    EXPECT_EQ(listener.heard, 1) << "before anything moves";
    EXPECT_FALSE(cover->IsOverrideScreen());
    // Half of the 0.2 s opening: the label is shrinking and the canvas must stay on so that this
    // can be seen. The next step goes past the end.
    StepSeconds(0.1f);
    EXPECT_LT(LabelScale(*cover), 0.75f) << "the shown label goes";
    EXPECT_TRUE(cover->canvas->Enabled());
    StepSeconds(0.2f);
    EXPECT_EQ(opened.calls, 1);
    EXPECT_FALSE(cover->canvas->Enabled());
    EXPECT_FALSE(cover->autoMoveBG->IsMoving());
    // The scroll moves 0.05 a second, so after more than a second it would stand below 0.95 had
    // the opening not put it back to 1.
    EXPECT_EQ(cover->autoMoveBG->bg->GetMaterial()->MainTextureOffset(), Engine::Vector2(1, 1));
    EXPECT_EQ(IrisScale(*cover), 33);
    EXPECT_EQ(LabelScale(*cover), 0);
}

TEST_F(SceneTransitionTest, OpeningDuringTheClosingTurnsBackFromTheCurrentSize) {
    SceneTransition* cover = MakeCover();
    Testing::Completion closed, opened;
    cover->GoIn(Track(closed, *cover), true);
    StepFrames(6);
    const float midway = IrisScale(*cover);
    // The test means something only if the closing is really under way, neither untouched at 33
    // nor finished at 0.
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 33);

    cover->GoOut(Track(opened, *cover));
    StepFrames(1);
    EXPECT_GT(IrisScale(*cover), midway);
    EXPECT_LT(IrisScale(*cover), midway + 2) << "no jump: InSine starts slowly";
    StepSeconds(1);
    EXPECT_EQ(closed.calls, 0) << "the stopped closing never completes";
    EXPECT_EQ(opened.calls, 1);
    EXPECT_FALSE(cover->IsOverrideScreen());
    EXPECT_EQ(IrisScale(*cover), 33);
}

TEST_F(SceneTransitionTest, TheBackgroundPlacesAndTheLabelSwitch) {
    SceneTransition* cover = MakeCover();
    // The vertical place is read first because SetAnchor is expected to change x alone.
    const float y = cover->bg->AnchoredPosition().y;
    cover->SetAnchor(ELoadingPositon::Top);
    EXPECT_EQ(cover->bg->AnchoredPosition(), Engine::Vector2(1364, y));
    cover->SetAnchor(ELoadingPositon::Center);
    EXPECT_EQ(cover->bg->AnchoredPosition(), Engine::Vector2(0, y));
    cover->SetActiveLoadingText(false);
    EXPECT_FALSE(cover->loadingTextG->ActiveSelf());
    cover->SetActiveLoadingText(true);
    EXPECT_TRUE(cover->loadingTextG->ActiveSelf());
}

TEST_F(SceneTransitionTest, TheBackgroundScrollsFromOneToMinusOneInFortySecondsForever) {
    AutoMoveBG* scroll = MakeCover()->autoMoveBG.Get();
    const auto offset = [scroll] { return scroll->bg->GetMaterial()->MainTextureOffset(); };
    scroll->PlayMove();
    StepSeconds(10);
    // Going from 1 to -1 in 40 s is 0.05 a second, so 10 s gives 1 - 0.5 = 0.5. At 40 s it reaches
    // -1 and starts over, and at 50 s it is back near 0.5, with a tolerance worth 0.4 s of
    // movement.
    EXPECT_NEAR(offset().x, 0.5f, 1e-3f);
    EXPECT_EQ(offset().x, offset().y);
    StepSeconds(30);
    StepSeconds(10);
    EXPECT_NEAR(offset().x, 0.5f, 0.02f) << "starts again from 1";

    // Called in the middle of a run at about 0.5: a fresh start gives 1 - 20 x 0.05 = 0, while
    // simply going on would give -0.5.
    scroll->PlayMove();
    StepSeconds(20);
    EXPECT_NEAR(offset().x, 0, 1e-3f) << "PlayMove starts afresh";
    // Stopping leaves the offset where it is; only ResetOffset brings it back to the start.
    scroll->StopMove();
    StepSeconds(5);
    EXPECT_NEAR(offset().x, 0, 1e-3f);
    scroll->ResetOffset();
    EXPECT_EQ(offset(), Engine::Vector2(1, 1));
}

}  // namespace
