// The focus mask and the next-step hint, as the design scenes assemble them: which hints
// show it, how the spotlight closes, what hides it, and the next-step hand's requests.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/scenes/ingame/TutorialAssembly.h"
#include "game/tutorial/NextStepTutorial.h"
#include "tests/game/tutorial/TutorialWorld.h"

namespace {

using Game::DataMain;
using Game::ETutotialPosition;
using Game::GameEvent;
using Game::MaskUI;
using LFramework::Messenger;
using P = ETutotialPosition;

// The fixtures assemble a camera, a mask and, for the later tests, a next-step hint in a headless
// world, then drive them through messages, direct calls and stepped time. Build comes first in
// each test, since the object pointers are null until then. Results are read from transforms,
// active flags and the mask's own queries, and for the next-step hint also from the analytics
// events. Checks made right after a call see its immediate effect; those after StepSeconds or
// StepFrames see what the animation or delay has done.
constexpr int kScreenWidth = 1080, kScreenHeight = 1920;

class MaskUITest : public Testing::TutorialWorld {
protected:
    MaskUITest() {
        world().Service<Engine::RenderService>().SetScreenSize(kScreenWidth, kScreenHeight);
        world().Service<Engine::InputSystem>().SetScreen(kScreenWidth, kScreenHeight, 160);
    }

    // The done mark has to be saved before the mask is built, because it is all that tells a later
    // start from a first one here. Analytics also comes before the mask, so the time
    // StartAnalytics steps through does not run into the mask's own timing.
    void Build(bool firstStart = false) {
        if (!firstStart) DataMain::SetDoneTutorial(P::IngameClickFingle0);
        StartAnalytics();
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->SetOrthographicSize(9.6f);
        camera->SetMain(true);
        mask = Game::Scenes::BuildTutorialMask(*camera, true);
        StepFrames(1);
    }

    // What `at` means depends on the position: tab and item hints such as OpenPaintPopup and Color
    // take screen pixels, while IngameClickFingle1 takes a world point that goes through the
    // camera. The mask reacts within the broadcast, so callers may check it without stepping a
    // frame.
    void Show(P position, Engine::Vector3 at = {300, 500, 0}) {
        Messenger::Broadcast(GameEvent::Tutorial, position, at, true);
    }
    void Hide(P position) {
        Messenger::Broadcast(GameEvent::Tutorial, position, Engine::Vector3(0), false);
    }
    // Reads x alone, so a spotlight stretched unevenly would go unnoticed.
    float SpotlightScale() const { return mask->scaleTrans->LocalScale().x; }
    float HandScale() const { return mask->hand->LocalScale().x; }

    Engine::Camera* camera = nullptr;
    MaskUI* mask = nullptr;
};

TEST_F(MaskUITest, OnAFirstStartTheMaskIsUpWideOpenWithTheVeil) {
    Build(true);
    EXPECT_TRUE(mask->IsShown());
    EXPECT_FLOAT_EQ(SpotlightScale(), MaskUI::kOpenScale);
    EXPECT_FLOAT_EQ(HandScale(), 0);
    EXPECT_TRUE(mask->bg->ActiveSelf());
}

TEST_F(MaskUITest, LaterStartsBeginWithoutIt) {
    Build();
    EXPECT_FALSE(mask->IsShown());
}

// Wide open, the whole screen lies inside the spotlight: the spotlight, its ring and the
// cover around it are put away, and the screen is what drawing them would give.
TEST_F(MaskUITest, WideOpenTheSpotlightAndCoverArePutAwayAndShowNothing) {
    // Without these sprites both pictures below could match simply because there was nothing to
    // draw.
    ASSERT_NE(Engine::SpriteLibrary::Find("ui/spotlight"), nullptr);
    ASSERT_NE(Engine::SpriteLibrary::Find("ui/spotlight-ring"), nullptr);
    Build(true);
    ASSERT_TRUE(mask->IsShown());
    EXPECT_FALSE(mask->scaleTrans->gameObject().ActiveSelf());
    EXPECT_FALSE(mask->cover->ActiveSelf());
    auto& render = world().Service<Engine::RenderService>();
    // The pixels are copied out because the render target ends with each call.
    const auto screen = [&] {
        Engine::RenderTarget target(kScreenWidth, kScreenHeight);
        render.RenderScreenInto(target);
        const auto pixels = target.color().Pixels();
        return std::vector<Engine::Pixel32>(pixels.begin(), pixels.end());
    };
    const std::vector<Engine::Pixel32> putAway = screen();
    // No frame is stepped between the two pictures, so the mask gets no update in which to put
    // these away again and nothing else can move.
    mask->scaleTrans->gameObject().SetActive(true);
    mask->cover->SetActive(true);
    // Comparing to a bool keeps the pixel lists out of the failure message.
    EXPECT_TRUE(screen() == putAway) << "the wide-open spotlight or its cover shows something";
}

TEST_F(MaskUITest, AHintBringsTheSpotlightAndCoverBackAsItCloses) {
    Build(true);
    Show(P::OpenPaintPopup, {400, 150, 0});
    EXPECT_TRUE(mask->scaleTrans->gameObject().ActiveSelf());
    EXPECT_TRUE(mask->cover->ActiveSelf());
    // The extra 0.02 s carries the step past the end of the closing, so the next hint meets a
    // closed spotlight.
    StepSeconds(MaskUI::kCloseSeconds + 0.02f);
    Show(P::Color, {700, 900, 0});
    EXPECT_TRUE(mask->cover->ActiveSelf()) << "an item hint opens and closes again at once";
}

struct ShownCase {
    P position;
    bool shown;
};

class MaskPositionsTest : public MaskUITest, public testing::WithParamInterface<ShownCase> {};

TEST_P(MaskPositionsTest, OnlyTheNailTabAndItemHintsShowTheMask) {
    Build();
    Show(GetParam().position);
    EXPECT_EQ(mask->IsShown(), GetParam().shown) << Game::NameOf(GetParam().position);
}

// Each row runs in a fresh world, so no hint is left over from the row before. The last row casts
// a bare 43 to the enum and must leave the mask hidden, just as None does.
INSTANTIATE_TEST_SUITE_P(
    Positions, MaskPositionsTest,
    testing::Values(ShownCase{P::IngameClickFingle1, true}, ShownCase{P::Finish, true},
                    ShownCase{P::OpenPaintPopup, true}, ShownCase{P::OpenPatternPopup, true},
                    ShownCase{P::OpenStickerPopup, true}, ShownCase{P::IngameClickPaint, true},
                    ShownCase{P::Pattern, true}, ShownCase{P::Color, true},
                    ShownCase{P::Sticker, true}, ShownCase{P::Icon, true},
                    ShownCase{P::Capture, true}, ShownCase{P::Next0, false},
                    ShownCase{P::DrawFingle, false}, ShownCase{P::RotateFingle, false},
                    ShownCase{P::ScaleFingle, false}, ShownCase{P::Nail0, false},
                    ShownCase{P::AfterClickSticker, false}, ShownCase{P::PopupFreeDesign, false},
                    ShownCase{P::HomeDeasignButton, false}, ShownCase{P::None, false},
                    ShownCase{static_cast<P>(43), false}));

TEST_F(MaskUITest, AShowForADonePositionShowsNothing) {
    Build();
    // Marked after Build, so the mask has to look at the saved state when the message arrives, not
    // only when it is made.
    DataMain::SetDoneTutorial(P::Color);
    Show(P::Color);
    EXPECT_FALSE(mask->IsShown());
}

// A hide is not matched against the position on show: Color is up, and a hide for OpenPaintPopup
// still removes it. RotateFingle is the exception tried here.
TEST_F(MaskUITest, AHideOfAnyPositionTakesTheMaskAwayButTheTurningOne) {
    Build();
    Show(P::Color);
    Hide(P::RotateFingle);
    EXPECT_TRUE(mask->IsShown()) << "the turning demonstration is not the mask's";
    Hide(P::OpenPaintPopup);
    EXPECT_FALSE(mask->IsShown()) << "hidden although another position was shown";
}

TEST_F(MaskUITest, ATabHintClosesTheSpotlightOnItAndThenRaisesTheHand) {
    Build(true);
    Show(P::OpenPaintPopup, {400, 150, 0});
    // The hint starts from wide open, and the hand does not count as pointing until the closing is
    // over.
    EXPECT_FLOAT_EQ(SpotlightScale(), MaskUI::kOpenScale);
    EXPECT_FALSE(mask->IsPointing());
    StepSeconds(MaskUI::kCloseSeconds + 0.02f);
    EXPECT_FLOAT_EQ(SpotlightScale(), MaskUI::kHintScale);
    EXPECT_FLOAT_EQ(HandScale(), 1);
    EXPECT_FALSE(mask->bg->ActiveSelf()) << "the veil goes once a spotlight has closed";
    EXPECT_TRUE(mask->IsPointing());
    EXPECT_EQ(mask->SpotlightScreenPosition(), Engine::Vector2(400, 150));
}

TEST_F(MaskUITest, AnItemHintPutsTheHandAwayUntilTheSpotlightHasClosed) {
    Build();
    Show(P::Finish);
    StepSeconds(0.2f);
    // Makes sure the hand is really up, so the zero after the second hint shows that it was put
    // away. That hint also throws the spotlight back to kOpenScale in the same call.
    ASSERT_FLOAT_EQ(HandScale(), 1);
    Show(P::Color, {700, 900, 0});
    EXPECT_FLOAT_EQ(HandScale(), 0);
    EXPECT_FLOAT_EQ(SpotlightScale(), MaskUI::kOpenScale);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(HandScale(), 1);
    EXPECT_EQ(mask->SpotlightScreenPosition(), Engine::Vector2(700, 900));
}

TEST_F(MaskUITest, ANailHintPointsWhereTheCameraShowsTheNail) {
    Build();
    const Engine::Vector3 nail{2, -3, 0};
    Show(P::IngameClickFingle1, nail);
    StepSeconds(0.2f);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(nail);
    EXPECT_NEAR(mask->SpotlightScreenPosition().x, screen.x, 0.01f);
    EXPECT_NEAR(mask->SpotlightScreenPosition().y, screen.y, 0.01f);
}

// ---- the next-step hint ----

class NextStepTutorialTest : public MaskUITest {
protected:
    // Hides the base Build rather than overriding it, and always makes a later start. The base
    // runs first because the hint needs the finished mask, and the button's place, 900 by 360, is
    // where the spotlight is expected.
    void Build() {
        MaskUITest::Build();
        auto* button = Engine::GameObject::Create("Next");
        button->transform().SetPosition({900, 360, 0});
        next = Engine::GameObject::Create("NextStep")->AddComponent<Game::NextStepTutorial>();
        next->maskUI = mask;
        next->nextButton = &button->transform();
    }
    Game::NextStepTutorial* next = nullptr;
};

TEST_F(NextStepTutorialTest, TheHandComesUpOnTheNextButtonAfterTheDelay) {
    Build();
    next->ShowNextTutorial(0.5f, P::AfterDrawHand1);
    StepSeconds(0.4f);
    EXPECT_FALSE(mask->IsShown());
    EXPECT_TRUE(TutorialEvents().empty());
    // Now 0.7 s in all: 0.5 s of delay and 0.2 s for the spotlight to close. The start event goes
    // out when the hint appears, not when it is requested.
    StepSeconds(0.3f);
    EXPECT_EQ(next->Shown(), P::AfterDrawHand1);
    EXPECT_FLOAT_EQ(SpotlightScale(), MaskUI::kNextStepScale);
    EXPECT_TRUE(mask->IsPointing());
    EXPECT_EQ(mask->SpotlightScreenPosition(), Engine::Vector2(900, 360));
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"start AfterDrawHand1"});
}

TEST_F(NextStepTutorialTest, ANewRequestCancelsTheOneWaiting) {
    Build();
    next->ShowNextTutorial(0.5f, P::AfterDrawHand1);
    next->ShowNextTutorial(1, P::AfterClickIcon);
    // By 1.2 s both delays, 0.5 s and 1 s, have run out, so a first request still alive would have
    // left its own start event.
    StepSeconds(1.2f);
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{"start AfterClickIcon"});
}

TEST_F(NextStepTutorialTest, HidingSendsTheCompletionOnceAndNothingWhenNothingIsUp) {
    Build();
    next->HideHand();
    EXPECT_TRUE(TutorialEvents().empty()) << "nothing was shown";
    next->ShowNextTutorial(0, P::AfterDrawHand2);
    // Even with a delay of zero, the test lets frames pass before it counts the hint as up.
    StepFrames(2);
    next->HideHand();
    // The first call has already set Shown back to None, so this one finds nothing to complete.
    next->HideHand();
    EXPECT_FALSE(mask->IsShown());
    EXPECT_EQ(next->Shown(), P::None);
    EXPECT_EQ(TutorialEvents(),
              (std::vector<std::string>{"start AfterDrawHand2", "complete AfterDrawHand2"}));
    EXPECT_FALSE(DataMain::IsDoneTutorial(P::AfterDrawHand2)) << "next-step hints are not recorded";
}

TEST_F(NextStepTutorialTest, AStepTakenBeforeTheHandCameUpCancelsIt) {
    Build();
    next->ShowNextTutorial(3, P::AfterDrawHand4);
    StepSeconds(1);
    next->HideHand();
    // Four seconds in all, beyond the 3 s delay, so a request that survived HideHand would have
    // shown by now. No completion is sent either, as the hint never started.
    StepSeconds(3);
    EXPECT_FALSE(mask->IsShown());
    EXPECT_TRUE(TutorialEvents().empty());
}

}  // namespace
