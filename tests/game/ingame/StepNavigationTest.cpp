// The step navigation controls of the design scenes, built by the scene builders and
// driven through taps on the canvas and the ingame driver's broadcasts.
#include <gtest/gtest.h>

#include "engine/core/TemplateLibrary.h"
#include "framework/events/Messenger.h"
#include "framework/popups/PopupBehaviour.h"
#include "game/ingame/ui/ButtonByGameType.h"
#include "game/ingame/ui/ButtonChangeStep.h"
#include "game/ingame/ui/ButtonUIIngame.h"
#include "game/ingame/ui/LockWhenSelectNail.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "tests/game/ingame/NavigationScene.h"

using namespace Game;
using LFramework::Messenger;
using S = EIngameState;
using Strings = std::vector<std::string>;

namespace {

// Checks the navigation controls by tapping them or changing the driver's state, then reading back
// the driver, the recorded broadcasts, and the positions and scales of the controls. Tests of the
// free design controls set the mode and build those controls before StartScene, so they are
// present for the scene's first frame. StartScene then puts the navigation on a new canvas, and
// from there on the canvas member means that one. Most effects are timed, so the seconds stepped
// between an action and its check are part of what is tested.
class StepNavigationTest : public Testing::NavigationScene {
protected:
    // Adds a button to the current canvas, so it is called after StartScene. The caller sets the
    // step it leads to and runs a frame before tapping it.
    ButtonChangeStep* AddStepButton() {
        Engine::Button* button = IngameUILayout::AddButton(
            canvas->transform(), "Step", "", IngameUILayout::kCentre, {200, 200}, {0, -600});
        auto* step = button->gameObject().AddComponent<ButtonChangeStep>();
        // This subscription is what carries a tap on the canvas button to the step component. Both
        // sit on the same object, so the captured pointer lives as long as the button.
        button->onClick.Subscribe([step] { step->OnClick(); });
        return step;
    }

    // What each arrow shows: the step of its visible entry (None: none), and whether the
    // previous arrow's container is shown.
    struct ArrowLook {
        S next = S::None;
        S previous = S::None;
        bool previousShown = false;
    };
    // Returns the step of the first active entry in list order, or None when no entry is active.
    // It looks at the entries' own active flags, not at the arrow's container or scale.
    static S Shown(const ButtonNext& arrow) {
        for (const TutorialNextButton& entry : arrow.tutorialNextButtons)
            if (entry.buttonNext->ActiveSelf()) return entry.tutorialStep;
        return S::None;
    }
    // Needs the free design controls to be built, since it reads both arrows through them.
    ArrowLook Look() const {
        return {Shown(*free.next), Shown(*free.previous), free.previous->container->ActiveSelf()};
    }

    // Filled only by the tests that build the free design controls.
    FreeDesignStepControls free;
};

TEST_F(StepNavigationTest, AStepButtonSetsOnlyAWorkStepThatIsNotCurrent) {
    StartScene();
    ButtonChangeStep* step = AddStepButton();
    auto* hint = Engine::GameObject::Create("Hint")->AddComponent<Testing::FakeNextStepTutorial>();
    StepFrames(1);
    struct Case {
        S current, button;
        const char* broadcast;  // "" for none
    };
    // The first five rows change the step, also from Finish, Pause and None. The last five do
    // nothing: the button names the current step, or something that is not a work step. For
    // example, Pause with an Icon button ends in Icon, while Drawing with a Pause button stays in
    // Drawing.
    const Case cases[] = {
        {S::Drawing, S::Pattern, "ChangeStep(Pattern)"},
        {S::Icon, S::Finish, "ChangeStep(Finish)"},
        {S::Finish, S::Drawing, "ChangeStep(Drawing)"},
        {S::Pause, S::Icon, "ChangeStep(Icon)"},
        {S::None, S::Sticker, "ChangeStep(Sticker)"},
        {S::Pattern, S::Pattern, ""},
        {S::Drawing, S::None, ""},
        {S::Drawing, S::SelectNail, ""},
        {S::Drawing, S::SelectMask, ""},
        {S::Drawing, S::Pause, ""},
    };
    int clicks = 0;
    for (const Case& c : cases) {
        driver->SetIngameState(c.current);
        step->ingameState = c.button;
        // Cleared after the driver is put into the starting state, so that only what the tap
        // causes is compared.
        bus.lines.clear();
        Click(*step);
        ++clicks;
        // The whole list is compared, so a second broadcast from one tap fails as well.
        EXPECT_EQ(bus.Of("ChangeStep"), *c.broadcast ? Strings{c.broadcast} : Strings{})
            << NameOf(c.current) << " -> " << NameOf(c.button);
        EXPECT_EQ(driver->IngameState(), *c.broadcast ? c.button : c.current);
        // The hint's count runs on over all rows, which proves that the taps that change no step
        // hide the hand too.
        EXPECT_EQ(hint->hides, clicks) << "every click hides the next-step hand";
    }
}

// No hint object is created here, so the click has to find none and still change the step.
TEST_F(StepNavigationTest, AStepButtonWorksWithoutAnyNextStepHint) {
    StartScene();
    ButtonChangeStep* step = AddStepButton();
    step->ingameState = S::Sticker;
    StepFrames(1);
    Click(*step);
    EXPECT_EQ(driver->IngameState(), S::Sticker);
}

TEST_F(StepNavigationTest, TheFreeDesignArrowsOfferTheNeighbouringReachableSteps) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    // The arrows stay on this first canvas; StartScene makes another one for the navigation.
    canvas = MakeCanvas();
    free = BuildFreeDesignStepControls(*canvas);
    StartScene();
    Select(0);
    // Covers the half second of waiting and leaves 0.4 s for the arrow to grow to full size.
    StepSeconds(0.9f);
    EXPECT_EQ(RectOf(*free.next->container).LocalScale().x, 1) << "in 0.5 s after the selection";
    struct Case {
        S state;
        ArrowLook look;
    };
    // The two directions are not mirror images: Sticker leads on to Finish, past Icon, while Icon
    // leads back to Sticker. On Finish neither arrow has a visible entry, yet the previous arrow's
    // container stays active.
    for (const Case& c : {Case{S::Drawing, {S::Pattern, S::None, false}},
                          Case{S::Pattern, {S::Sticker, S::Drawing, true}},
                          Case{S::Sticker, {S::Finish, S::Pattern, true}},
                          Case{S::Icon, {S::Finish, S::Sticker, true}},
                          Case{S::Finish, {S::None, S::None, true}}}) {
        driver->SetIngameState(c.state);
        const ArrowLook look = Look();
        EXPECT_EQ(look.next, c.look.next) << NameOf(c.state);
        EXPECT_EQ(look.previous, c.look.previous) << NameOf(c.state);
        EXPECT_EQ(look.previousShown, c.look.previousShown) << NameOf(c.state);
    }
    // Relies on Finish being the last row of the loop: that state is what makes the next arrow
    // shrink away.
    StepSeconds(0.5f);
    EXPECT_EQ(RectOf(*free.next->container).LocalScale().x, 0) << "out on Finish";
}

TEST_F(StepNavigationTest, DuringTheGuidedDesignOnlyTheTutorialStepsAreOffered) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    // Set before the scene is built, so that the level starts as a guided design.
    firstTimePlayer = true;
    canvas = MakeCanvas();
    free = BuildFreeDesignStepControls(*canvas);
    StartScene();
    Select(0);  // its tutorial record lists the painting step only
    driver->SetIngameState(S::Drawing);
    EXPECT_EQ(Look().next, S::Drawing) << "the last reachable step shows its own entry";
    // Sticker is not in this nail's tutorial record, and the next arrow again falls back to the
    // entry of the current step.
    driver->SetIngameState(S::Sticker);
    EXPECT_EQ(Look().next, S::Sticker);
    EXPECT_EQ(Look().previous, S::None);
    EXPECT_FALSE(Look().previousShown) << "no way back during the guided design";
}

TEST_F(StepNavigationTest, InTheLevelModeTheArrowsAndTabsListenToNothing) {
    // The mode is left as the fixture has it. The controls are built all the same, so the test
    // shows that they ignore the selection, not that they are absent.
    canvas = MakeCanvas();
    free = BuildFreeDesignStepControls(*canvas);
    StartScene();
    Select(0);
    // Longer than the 0.9 s in which the next arrow comes in during the free design, so a late
    // arrival would be noticed.
    StepSeconds(1);
    EXPECT_EQ(Look().next, S::None);
    EXPECT_EQ(RectOf(*free.next->container).LocalScale().x, 0);
    EXPECT_EQ(free.tabs[0]->container->transform().LocalScale().x, 0);
}

TEST_F(StepNavigationTest, AFinishTabFinishesTheNailAndCompletesItsTutorialOnce) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    canvas = MakeCanvas();
    free = BuildFreeDesignStepControls(*canvas);
    StartScene();
    Select(1);
    StepSeconds(1);
    // The tabs are reached by position: 0 is painting, 1 the pattern and 3 Finish.
    FDButtonChangeStep* finish = free.tabs[3];
    Click(*finish->container);
    EXPECT_EQ(driver->IngameState(), S::Finish);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutotialPosition::Finish));
    // A second click, sent straight to the tab while the nail is already finished. The events
    // counted below cover both clicks, so a repeated completion would give 2.
    finish->OnClick();
    int completions = 0;
    for (const auto& event : AnalyticsEvents())
        if (event["name"] == "complete_tutorial") {
            EXPECT_EQ(event["parameters"]["position"], "Finish");
            ++completions;
        }
    EXPECT_EQ(completions, 1);
    // Green marks the chosen tab and red the others.
    EXPECT_TRUE(finish->greenBG->ActiveSelf());
    EXPECT_TRUE(free.tabs[0]->redBG->ActiveSelf());
}

TEST_F(StepNavigationTest, APickerTabOpensItsPopupAndTheLooksFollowTheStepWhenItCloses) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    // Registers a bare popup under the name the pattern tab opens. It must be there before the
    // click, and it is enough here because the test only opens and closes it.
    Engine::TemplateLibrary::Register(
        {"PopupPattern", [] {
             auto* go = Engine::GameObject::Create<Engine::RectTransform>("PatternPicker");
             go->AddComponent<LFramework::PopupBehaviour>();
             return go;
         }});
    canvas = MakeCanvas();
    free = BuildFreeDesignStepControls(*canvas);
    StartScene();
    Select(1);
    StepSeconds(1);
    FDButtonChangeStep* pattern = free.tabs[1];
    pattern->OnClick();
    auto* popup = Engine::FindObjectOfType<LFramework::PopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    // While the popup is open the looks follow the clicked tab, although the driver is still in
    // the painting step.
    EXPECT_TRUE(pattern->greenBG->ActiveSelf());
    EXPECT_TRUE(free.tabs[0]->redBG->ActiveSelf());
    StepSeconds(0.5f);
    // Closing the popup is what gives the looks back to the driver's step. The half second that
    // follows lets it disappear, which the next check requires.
    popup->ForceClose();
    StepSeconds(0.5f);
    EXPECT_EQ(Engine::FindObjectOfType<LFramework::PopupBehaviour>(), nullptr);
    EXPECT_TRUE(pattern->redBG->ActiveSelf()) << "the driver is still painting";
    EXPECT_TRUE(free.tabs[0]->greenBG->ActiveSelf());
}

TEST_F(StepNavigationTest, BackToTheHandComesAfterTheGuidedDesignAndLeavesTheNail) {
    StartScene();
    ButtonBackToTotal& back = *navigation.backToTotal;
    EXPECT_TRUE(back.handIcon->ActiveSelf());
    EXPECT_FALSE(back.footIcon->ActiveSelf());
    NailParts& nail = Select(1);
    // The two waits bracket the arrival: still out at 0.45 s, fully in by 0.95 s.
    StepSeconds(0.45f);
    EXPECT_TRUE(Out(back)) << "half a second after the selection";
    StepSeconds(0.5f);
    EXPECT_TRUE(In(back));
    EXPECT_TRUE(Out(*navigation.home)) << "home left at the selection";

    // Drops the broadcasts of the selection, so the lists below hold only what the click on the
    // back button brings about.
    bus.lines.clear();
    Click(back);
    EXPECT_EQ(Sounds().back(), "nail_out");
    EXPECT_EQ(driver->IngameState(), S::Pause);
    // The nail answers Pause with None from inside the broadcast, so a later listener
    // hears None first.
    EXPECT_EQ(bus.Of("ChangeStep"), (Strings{"ChangeStep(None)", "ChangeStep(Pause)"}));
    EXPECT_EQ(nail.nail->WorkingState(), EWorkingState::None);
    // Gives the zoom back to the whole hand time to end; home returns only after that.
    StepSeconds(1);
    EXPECT_TRUE(Out(back));
    EXPECT_EQ(bus.Of("ScaleNailDone"), (Strings{"ScaleNailDone(-1)"}));
    EXPECT_TRUE(In(*navigation.home)) << "home is back on the whole hand";
}

TEST_F(StepNavigationTest, BackToTheHandStaysAwayDuringTheGuidedDesign) {
    firstTimePlayer = true;
    StartScene();
    Select(1);
    // Well past the 0.95 s after which the button is in outside the guided design.
    StepSeconds(1.5f);
    EXPECT_TRUE(Out(*navigation.backToTotal));
}

TEST_F(StepNavigationTest, HomeGoesHomeAndHidesTheBanner) {
    // The registered scene creates one named object, and finding that object later is the proof
    // that the scene was loaded.
    world().scenes().Register(2, "Home",
                              [](Engine::Scene&) { Engine::GameObject::Create("HomeLoaded"); });
    StartScene();
    Engine::DontDestroyOnLoad(&ads->gameObject());  // the ad facade outlives the scene
    Click(*navigation.home);
    EXPECT_EQ(LastAnalytics("click_button"), (nlohmann::ordered_json{{"position", "Home"}}));
    EXPECT_EQ(ads->bannerHides, 1);
    bool loaded = false;
    world().ForEachObject(false, [&](Engine::GameObject& go) {
        // Once set, the flag stays set, so objects visited after the match cannot undo it.
        loaded = loaded || go.Name() == "HomeLoaded";
        return !loaded;
    });
    EXPECT_TRUE(loaded) << "no cover: home at once";
}

TEST_F(StepNavigationTest, NoControlComesBackWhileTheLevelIsPhotographed) {
    world().scenes().Register(2, "Home", [](Engine::Scene&) {});
    // Chosen before the scene is built, so that finishing the level goes through the real
    // photographing.
    realCapture = true;
    PolishOnlyLevel();
    StartScene();
    // The first four nails show the usual course, with home coming back after each. That makes its
    // absence after the fifth meaningful.
    for (int i = 0; i < 4; ++i) {
        PaintAndLift(Select(i));
        StepSeconds(3.5f);  // finished, shown, zoomed out
        ASSERT_TRUE(In(*navigation.home)) << "back after nail " << i;
    }
    PaintAndLift(Select(4));
    StepSeconds(0.5f);
    ASSERT_TRUE(Out(*navigation.home));
    // The fifth nail's zoom-out and its photographs, until the level is done.
    const int level = DataMain::CurrentLevel();
    // Steps frame by frame until the current level changes, so a control that slid back in for
    // even one frame is caught. The limit of 12 s of scene time keeps the loop from running for
    // ever when the level does not complete.
    for (int frame = 0; DataMain::CurrentLevel() == level; ++frame) {
        ASSERT_LT(frame * kDt, 12) << "the level never completed";
        ASSERT_TRUE(Out(*navigation.home)) << "home is back " << frame * kDt << " s in";
        ASSERT_TRUE(Out(*navigation.backToTotal)) << "back to the hand " << frame * kDt << " s in";
        StepFrames(1);
    }
    EXPECT_TRUE(GameStatic::IsCompleteLevel());
    EXPECT_EQ(DataMain::ScreenshotList().size(), 1u);
}

// The two flags are given to the home button; the last field says whether it is back in place once
// the whole hand is shown again.
struct ComeBackCase {
    bool effectByGameType, hideWhenSelectNail;
    EGameplayType mode;
    bool back;
};

class InterfaceButtonTest : public StepNavigationTest,
                            public ::testing::WithParamInterface<ComeBackCase> {};

TEST_P(InterfaceButtonTest, ComesBackOnTheWholeSetUnlessItsFlagsSayNo) {
    const ComeBackCase& c = GetParam();
    GameStatic::SetGameplayType(c.mode);
    StartScene();
    ButtonBackToMain& home = *navigation.home;
    // The flags are changed after the scene has started but before the nail is selected, so they
    // apply to the whole round of leaving and returning.
    home.effectByGameType = c.effectByGameType;
    home.hideWhenSelectNail = c.hideWhenSelectNail;
    Select(2);
    StepSeconds(0.5f);
    EXPECT_TRUE(Out(home)) << "out while the nail is worked on";
    driver->SetIngameState(S::Pause);
    StepSeconds(1.5f);
    EXPECT_EQ(In(home), c.back);
    Messenger::Broadcast(GameEvent::ShowUI, false);
    StepSeconds(0.5f);
    EXPECT_TRUE(Out(home));
    // Showing the interface brings home back in every case, even where its flags had kept it away
    // after the nail.
    Messenger::Broadcast(GameEvent::ShowUI, true);
    StepSeconds(0.5f);
    EXPECT_TRUE(In(home));
}

// effectByGameType alone keeps the button away in the level mode but not in the free design.
// hideWhenSelectNail keeps it away even in the free design, and with neither flag it returns.
INSTANTIATE_TEST_SUITE_P(
    Flags, InterfaceButtonTest,
    ::testing::Values(ComeBackCase{false, false, EGameplayType::Level, true},
                      ComeBackCase{true, false, EGameplayType::Level, false},
                      ComeBackCase{true, false, EGameplayType::FreeDesign, true},
                      ComeBackCase{false, true, EGameplayType::FreeDesign, false}));

// A button whose click does nothing; the test uses only the sliding it takes over from its base.
class LookButton : public ButtonUIIngame {
public:
    void OnClick() override {}
};

TEST_F(StepNavigationTest, TheHandAndShapeButtonsLockOnceANailWasWorkedOn) {
    canvas = MakeCanvas();
    auto& root = IngameUILayout::AddRect(canvas->transform(), "Looks", IngameUILayout::kCentre,
                                         {100, 100}, {0, 0});
    auto* lock = root.gameObject().AddComponent<LockWhenSelectNail>();
    Engine::GameObject* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = &IngameUILayout::AddRect(root, "Button" + std::to_string(i),
                                              IngameUILayout::kCentre, {10, 10}, {0, 0})
                          .gameObject();
    }
    // The references are set by hand before StartScene, so they are in place when the components
    // run their first frame.
    lock->buttonBG = buttons[0];
    lock->buttonHand = buttons[1];
    lock->buttonNailType = buttons[2];
    auto* look = buttons[0]->AddComponent<LookButton>();
    look->uiMove = buttons[0]->AddComponent<UIMove>();
    look->uiMove->container = &RectOf(*look);
    // The place the button slides to when it leaves; the check after the selection expects exactly
    // this -300.
    look->uiMove->startValue = {0, -300, 0};
    StartScene();
    Select(2);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(RectOf(*look).AnchoredPosition().y, -300) << "a look button slides out";
    EXPECT_EQ(buttons[1]->transform().LocalScale().x, 1) << "no lock while the nail is zoomed";
    // The lock takes hold on the way back to the whole hand, not at the selection: the hand and
    // shape buttons shrink to nothing, while the background button keeps its full size.
    driver->SetIngameState(S::Pause);
    StepSeconds(1);
    EXPECT_EQ(buttons[0]->transform().LocalScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(buttons[1]->transform().LocalScale(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(buttons[2]->transform().LocalScale(), Engine::Vector3(0, 0, 0));
}

class StepGuideTest : public StepNavigationTest,
                      public ::testing::WithParamInterface<EGameplayType> {};

// In the free design the panel is inactive and expected in its out pose at both checks, so the
// same broadcast must leave it alone.
TEST_P(StepGuideTest, DropsInForTwoSecondsInTheLevelModeOnly) {
    const bool level = GetParam() == EGameplayType::Level;
    GameStatic::SetGameplayType(GetParam());
    StartScene();
    Engine::RectTransform& panel = *guide->container;
    EXPECT_EQ(panel.gameObject().ActiveSelf(), level);
    // The drop starts with this broadcast. The panel is expected in place 0.3 s later and fully
    // out again at 2.3 s.
    Messenger::Broadcast(GameEvent::HideLoadingDone);
    StepSeconds(0.3f);
    const Engine::Vector2 in = level ? ButtonStepGuide::kInPosition : ButtonStepGuide::kOutPosition;
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, in.y);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, level ? 1 : kStepGuideOutScale);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, ButtonStepGuide::kOutPosition.y);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, kStepGuideOutScale);
}

INSTANTIATE_TEST_SUITE_P(Modes, StepGuideTest,
                         ::testing::Values(EGameplayType::Level, EGameplayType::FreeDesign));

TEST_F(StepNavigationTest, HideUIFlipsItsCanvasesAndSomePartsShowInTheFreeDesignOnly) {
    StartScene();
    Engine::Canvas* other = MakeCanvas();
    // Only the other canvas is listed, so the one holding the button stays on and the second tap
    // can still reach it.
    navigation.hideUI->canvas = {other};
    Click(*navigation.hideUI);
    EXPECT_FALSE(other->Enabled()) << "the first click hides";
    Click(*navigation.hideUI);
    EXPECT_TRUE(other->Enabled());

    for (EGameplayType mode : {EGameplayType::Level, EGameplayType::FreeDesign}) {
        // The mode is set before each part is created, and a frame is run before its container is
        // looked at, so each part starts under the mode it is checked for.
        GameStatic::SetGameplayType(mode);
        auto* part = Engine::GameObject::Create("Part")->AddComponent<ButtonByGameType>();
        part->container = Engine::GameObject::Create("Container");
        StepFrames(1);
        EXPECT_EQ(part->container->ActiveSelf(), mode == EGameplayType::FreeDesign);
    }
}

}  // namespace
