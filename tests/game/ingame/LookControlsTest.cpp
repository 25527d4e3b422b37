// The look controls of the level scene, built as the scene holds them: the nail-shape,
// skin and background buttons step through their lists (fingernails or toenails, hand or
// foot skins) and start over, with their broadcasts and analytics lines; the background
// click asks for an ad only once the rating was asked; the background and skin pictures
// follow; the buttons and their panel leave when a nail is worked on; the skin picture
// fades to the selected finger and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/data/GameStatic.h"
#include "game/scenes/ingame/HandBGTemplate.h"
#include "game/scenes/ingame/IngameBackgroundTemplate.h"
#include "game/scenes/ingame/LookButtonsTemplate.h"
#include "tests/game/ingame/IngameScene.h"

using namespace Game;
using LFramework::Messenger;
using Strings = std::vector<std::string>;

namespace {

// The constructor puts short lists into the content, so a few clicks are enough to see a list
// start over. Tests of the controls call StartWithButtons() and then click or select; tests of the
// background and skin pictures call Build() instead and broadcast the events themselves, so no
// button is involved.
class LookControlsTest : public Testing::IngameScene {
protected:
    LookControlsTest() {
        // With two entries in a list the index runs 0, 1, 0, 1, so the third click already lies
        // past one wrap. The lists have to be filled before Write() and before a test builds the
        // level from them.
        sprites["maskNailTextures"] = {"mask/nail", "mask/toe"};
        sprites["ingameBackgrounds"] = {"bg/0", "hand/main"};
        // The second skin's finger picture is "hand/main", unlike the first skin's "hand/finger0",
        // so a finger left on the old skin can be told by its name.
        sprites["handBG"] = {{{"main", "hand/main"}, {"items", {"hand/finger0"}}},
                             {{"main", "foot/main"}, {"items", {"hand/main"}}}};
        Write();
    }

    // The level running, with the look buttons on a canvas and the bus log emptied.
    void StartWithButtons() {
        // The level runs first, then the buttons are built and get a frame. The log is emptied
        // last, so that bus.Of() later lists only what the test itself caused and nothing from the
        // start-up.
        StartLevel();
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        go->SetLayer(Engine::kUILayer);
        go->AddComponent<Engine::CanvasScaler>();
        canvas = go->AddComponent<Engine::Canvas>();
        go->AddComponent<Engine::GraphicRaycaster>();
        buttons = BuildLookButtons(*canvas);
        StepFrames(1);
        bus.lines.clear();
    }

    // Taps at the control's own position, used directly as a screen point. The tap goes through
    // the input, so the control must be on the screen at that moment; one that has slid out would
    // be missed.
    void Click(const Engine::Component& button) {
        const Engine::Vector3 at = button.transform().Position();
        input.Tap({at.x, at.y});
    }

    // The cast is unchecked: the component must sit on an object made with a RectTransform, as the
    // controls on the canvas do. The same holds for TopOf().
    static float AnchoredY(const Engine::Component& c) {
        return static_cast<Engine::RectTransform&>(c.transform()).AnchoredPosition().y;
    }
    // The top edge of the control's rectangle on the screen.
    static float TopOf(const Engine::Component& c) {
        // Corner 2 is the upper right one, so its y is the top edge. A value of 0 or less means
        // that the whole rectangle lies below the screen's bottom.
        return static_cast<Engine::RectTransform&>(c.transform()).GetWorldCorners()[2].y;
    }
    static float Alpha(const Engine::Ref<Engine::SpriteRenderer>& r) { return r->GetColor().a; }
    static std::string SpriteOf(const Engine::Ref<Engine::SpriteRenderer>& r) {
        return r->sprite() ? r->sprite()->Name() : "none";
    }
    // Sends the selection event alone, with the nail's data from level 0, and does not go through
    // the driver. A test that also needs the step change has to broadcast ChangeStep itself.
    static void SelectNailEvent(int id) {
        Messenger::Broadcast(GameEvent::SelectNail,
                             LevelDataSO::Main()->GetLevel(0).NailLevelInfor(id));
    }

    // Null until StartWithButtons() has run, as are the controls in `buttons`; tests that only
    // call Build() must not touch them.
    Engine::Canvas* canvas = nullptr;
    LookButtons buttons;
};

TEST_F(LookControlsTest, EachButtonStepsThroughItsListAndStartsOverAfterTheLast) {
    StartWithButtons();
    // Three rounds over lists of two give 1, 0, 1. Ending on 1 rather than on the starting 0 lets
    // the last analytics lines, the nail's mask and the hand's skin be checked against a changed
    // value.
    for (int i = 0; i < 3; ++i) {
        Click(*buttons.nailType);
        Click(*buttons.skin);
        Click(*buttons.background);
    }
    EXPECT_EQ(bus.Of("ChangeMask"),
              (Strings{"ChangeMask(mask/toe)", "ChangeMask(mask/nail)", "ChangeMask(mask/toe)"}));
    EXPECT_EQ(bus.Of("ChangeHandBG"),
              (Strings{"ChangeHandBG(1)", "ChangeHandBG(0)", "ChangeHandBG(1)"}));
    EXPECT_EQ(bus.Of("ChangeBG"), (Strings{"ChangeBG(1)", "ChangeBG(0)", "ChangeBG(1)"}));
    EXPECT_EQ(LastAnalytics("change_nail_mask"),
              (nlohmann::ordered_json{{"design_type", "Nail"}, {"zt_id", "1"}}));
    EXPECT_EQ(LastAnalytics("change_skin"), (nlohmann::ordered_json{{"zt_id", "1"}}));
    EXPECT_EQ(LastAnalytics("change_bg"), (nlohmann::ordered_json{{"zt_id", "1"}}));
    // The clicks must also reach the scene, not just the bus: nail 3 carries the mask of index 1
    // and the hand last showed the main picture of skin 1.
    EXPECT_EQ(HandNail(3).nail->Mask()->Name(), "mask/toe") << "every nail took the new shape";
    EXPECT_EQ(hand.skin->shown.back(), "foot/main") << "the hand shows skin 1";
}

TEST_F(LookControlsTest, AFootDesignStepsThroughTheToenailMasksAndTheOneFootSkin) {
    StartWithButtons();
    // Set after the buttons were built, so the clicks below have to go by the design type that
    // holds when they happen.
    GameStatic::SetDesignType(EDesignType::ToeNail);
    for (int i = 0; i < 2; ++i) {
        Click(*buttons.nailType);
        Click(*buttons.skin);
    }
    EXPECT_EQ(bus.Of("ChangeMask"), (Strings{"ChangeMask(mask/toe)", "ChangeMask(mask/toe)"}));
    // Two clicks take the index from 0 over 1 to 2. In a list of two, like the fingernail masks
    // above, it would be back at 0.
    EXPECT_EQ(buttons.nailType->id, 2) << "four toenail masks";
    // With one entry the next index after 0 is 0 again, and the change is still broadcast on both
    // clicks.
    EXPECT_EQ(bus.Of("ChangeHandBG"), (Strings{"ChangeHandBG(0)", "ChangeHandBG(0)"}))
        << "a list of one always gives the first";
    EXPECT_EQ(LastAnalytics("change_nail_mask"),
              (nlohmann::ordered_json{{"design_type", "ToeNail"}, {"zt_id", "2"}}));
}

TEST_F(LookControlsTest, TheBackgroundButtonAsksForAnAdOnlyOnceTheRatingWasAsked) {
    StartWithButtons();
    Click(*buttons.background);
    EXPECT_TRUE(ads->requests.empty());
    DataMain::SetshowRate(true);
    Click(*buttons.background);
    // Two clicks but one request: the click before the rating flag was set left nothing behind,
    // and the one after it asked once.
    EXPECT_EQ(ads->requests, std::vector<bool>{false});
}

TEST_F(LookControlsTest, TheBackgroundPictureFollowsTheChoice) {
    Build();
    IngameBGManager* background = BuildIngameBackground(*cam);
    // Gives the level time to come up and hand its background to the picture before the first
    // check.
    StepSeconds(1.1f);
    EXPECT_EQ(SpriteOf(background->bg), "bg/0") << "the level's background";
    Messenger::Broadcast(GameEvent::ChangeBG, 1);
    EXPECT_EQ(SpriteOf(background->bg), "hand/main");
    // The list holds indices 0 and 1, so 7 is out of range. The picture must keep its sprite
    // instead of reading past the list or going blank.
    Messenger::Broadcast(GameEvent::ChangeBG, 7);
    EXPECT_EQ(SpriteOf(background->bg), "hand/main") << "no such background: unchanged";
}

TEST_F(LookControlsTest, TheButtonsAndTheirPanelLeaveWhenANailIsWorkedOn) {
    StartWithButtons();
    // The resting heights are taken before anything moves; later checks compare against them.
    const float skinIn = AnchoredY(*buttons.skin);
    const float panelIn = AnchoredY(*buttons.panel);
    SelectNailEvent(2);
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::Drawing);
    // Long enough for the slide to finish, since the checks below want the controls fully past the
    // edge and not merely on their way.
    StepSeconds(0.4f);
    EXPECT_LT(AnchoredY(*buttons.skin), skinIn);
    EXPECT_LE(TopOf(*buttons.skin), 0) << "the button is below the bottom edge";
    EXPECT_LE(TopOf(*buttons.panel), 0) << "the panel is below the bottom edge";
    EXPECT_TRUE(buttons.panel->IsOut());

    // Down below the edge; out stays out; the SelectNail state toggles the panel.
    struct Step {
        EIngameState state;
        bool out;
    };
    // The panel starts out, from the Drawing step above. Pattern leaves it out, the three
    // SelectNail steps turn it in, out and in, and Finish sends it out. The order matters, because
    // a SelectNail result depends on the state before it.
    for (const Step& s :
         {Step{EIngameState::Pattern, true}, Step{EIngameState::SelectNail, false},
          Step{EIngameState::SelectNail, true}, Step{EIngameState::SelectNail, false},
          Step{EIngameState::Finish, true}}) {
        // Called on the panel directly instead of over the bus, so nothing else in the scene
        // reacts to these steps.
        buttons.panel->OnChangeStep(s.state);
        StepSeconds(0.4f);
        EXPECT_EQ(buttons.panel->IsOut(), s.out) << NameOf(s.state);
        if (s.out) {
            EXPECT_LE(TopOf(*buttons.panel), 0) << NameOf(s.state);
        } else {
            EXPECT_FLOAT_EQ(AnchoredY(*buttons.panel), panelIn) << NameOf(s.state);
        }
    }
}

TEST_F(LookControlsTest, TheButtonsAndTheirPanelComeBackWithTheOverview) {
    StartWithButtons();
    const float skinIn = AnchoredY(*buttons.skin);
    const float panelIn = AnchoredY(*buttons.panel);
    // Here the selection goes through the scene and its driver, so the controls leave and return
    // on the events of a real level run.
    Select(2);
    StepSeconds(1);
    ASSERT_LT(AnchoredY(*buttons.skin), skinIn);
    driver->SetIngameState(EIngameState::Pause);  // back to the whole hand
    StepSeconds(2);
    EXPECT_FLOAT_EQ(AnchoredY(*buttons.skin), skinIn);
    // The nail-shape button is compared with the skin button's resting height, as the two stand on
    // one line.
    EXPECT_FLOAT_EQ(AnchoredY(*buttons.nailType), skinIn);
    EXPECT_FLOAT_EQ(AnchoredY(*buttons.panel), panelIn);
    EXPECT_FALSE(buttons.panel->IsOut());
    // A second departure shows that the return restored the controls' state and not just their
    // position.
    Select(3);  // and leave again for the next nail
    StepSeconds(1);
    EXPECT_LT(AnchoredY(*buttons.skin), skinIn);
    EXPECT_TRUE(buttons.panel->IsOut());
}

TEST_F(LookControlsTest, ThePanelStepsTheSkinWithoutReportingIt) {
    StartWithButtons();
    // The panel's control carries its Button as a separate component. Stepping 0, 1, 0 over the
    // two skins gives the same broadcasts as the skin button.
    Click(*buttons.handColor->GetComponent<Engine::Button>());
    Click(*buttons.handColor->GetComponent<Engine::Button>());
    EXPECT_EQ(bus.Of("ChangeHandBG"), (Strings{"ChangeHandBG(1)", "ChangeHandBG(0)"}));
    // LastAnalytics() gives a null value when no such line was written, so this checks that
    // neither click reported anything.
    EXPECT_TRUE(LastAnalytics("change_skin").is_null());
}

TEST_F(LookControlsTest, TheSkinPictureFadesToTheSelectedFingerAndBack) {
    Build();
    HandBG* skin = BuildHandBG(*hand.set);
    StepFrames(1);
    Messenger::Broadcast(GameEvent::ChangeHandBG, 1);
    EXPECT_EQ(SpriteOf(skin->mainRenderer), "foot/main");
    EXPECT_EQ(SpriteOf(skin->itemsRenderer[0]), "hand/main");

    SelectNailEvent(0);
    // At 0.15 seconds the hand must still be fully opaque; at 0.45 the fade must be over. The
    // alphas are compared exactly, so an unfinished fade fails.
    StepSeconds(0.15f);
    EXPECT_EQ(Alpha(skin->mainRenderer), 1) << "waits for half of the zoom";
    StepSeconds(0.3f);
    EXPECT_EQ(Alpha(skin->mainRenderer), 0);
    EXPECT_EQ(Alpha(skin->itemsRenderer[0]), 1);
    EXPECT_EQ(Alpha(skin->itemsRenderer[1]), 0);

    // Waits as long as the fade above took, so a fade wrongly started by this step would have
    // shown by then.
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::Drawing);
    StepSeconds(0.45f);
    EXPECT_EQ(Alpha(skin->itemsRenderer[0]), 1) << "a step of the nail keeps the finger";
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::Pause);
    StepSeconds(0.45f);
    EXPECT_EQ(Alpha(skin->mainRenderer), 1);
    // Going back must clear the finger that was shown as well as those that were hidden already.
    for (const auto& finger : skin->itemsRenderer) EXPECT_EQ(Alpha(finger), 0);
}

}  // namespace
