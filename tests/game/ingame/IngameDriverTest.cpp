// The ingame driver: the start-up timeline with its events, analytics and gifts, nail
// selection and the zoom, the state buttons, finishing and pausing a nail, the rating
// prompt, level completion, the first-play hints, free designs and foot levels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/TemplateLibrary.h"
#include "engine/storage/DataFolder.h"
#include "framework/scenes/SceneTransition.h"
#include "framework/scenes/SceneTransitionTemplate.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/services/FirebaseRemoteData.h"
#include "tests/game/ingame/IngameScene.h"

using namespace Game;
using Testing::GiftRecord;
using Testing::IngameScene;
using Strings = std::vector<std::string>;

namespace {

class IngameDriverTest : public IngameScene {
protected:
    // The pose of the set in use: z rotation, position and uniform scale.
    void ExpectPose(const TotalNail& set, float rotationZ, Engine::Vector3 position, float scale) {
        const Engine::Transform& t = set.transform();
        // Euler angles may come back wrapped, so the difference is reduced by the nearest multiple
        // of 360: a set turned to -20 may read 340, and 340 - (-20) = 360 leaves a remainder of 0.
        // A plain comparison would fail there.
        EXPECT_NEAR(std::remainder(t.LocalEulerAngles().z - rotationZ, 360.0f), 0, 1e-3f);
        EXPECT_NEAR(glm::distance(t.Position(), position), 0, 1e-4f);
        EXPECT_NEAR(t.LocalScale().x, scale, 1e-4f);
    }
    // Finishes the polish-only nail i and waits for the zoom-out to end.
    void FinishNail(int i) {
        // Needs PolishOnlyLevel beforehand, since a nail that still wants a pattern, sticker or
        // icon is not done after its polish. The 2.7 s cover the 2 s wait and the 0.4 s zoom-out;
        // input is unlocked by then, so the next nail can be tapped straight away.
        PaintAndLift(Select(i));
        StepSeconds(2.7f);
    }
    bool Exists(const std::string& name) {
        bool found = false;
        world().ForEachObject(false, [&](Engine::GameObject& go) {
            found = found || go.Name() == name;
            return !found;
        });
        return found;
    }
};

TEST_F(IngameDriverTest, TheLevelLoadsOnTheFirstFrameAndIsAnnouncedOnTheNext) {
    patternMaterial["textures"]["_MainTex"]["scale"] = {2, 3};
    patternMaterial["textures"]["_MainTex"]["offset"] = {0.25, 0.5};
    Write();
    Build();
    EXPECT_EQ(GameStatic::DesignType(), EDesignType::Nail);
    EXPECT_EQ(driver->UsedSet(), hand.set);
    EXPECT_EQ(HandNail(0).nail->LevelInfor().PatternID(), 0);
    EXPECT_EQ(HandNail(0).pattern->scale, Engine::Vector2(2, 3));
    EXPECT_EQ(HandNail(0).pattern->offset, Engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(HandNail(0).sticker->setups.size(), 1u) << "nail 0 has a sticker";
    EXPECT_TRUE(HandNail(0).icons->setups.empty());
    EXPECT_EQ(HandNail(1).icons->setups.size(), 1u) << "nail 1 has an icon";
    EXPECT_EQ(GameStatic::GiftSkin(), "2");
    EXPECT_TRUE(bus.lines.empty()) << "nothing is announced on the first frame";

    StepFrames(1);
    EXPECT_EQ(bus.lines, (Strings{"LevelStart(Levels/0/Level)", "ChangeMask(mask/nail)",
                                  "ChangeHandBG(0)", "ChangeBG(0)"}));
    EXPECT_EQ(AnalyticsNames(), (Strings{"play_game_type", "level_start"}));
    EXPECT_EQ(LastAnalytics("play_game_type")["zt_value"], "Level");
    EXPECT_EQ(LastAnalytics("level_start")["level"], "0");
    EXPECT_EQ(HandNail(0).sticker->constructedID, 0);
    EXPECT_EQ(HandNail(1).icons->constructedID, 1);
    EXPECT_FALSE(HandNail(0).sticker->gameObject().ActiveSelf()) << "built hidden";
    EXPECT_EQ(hand.skin->shown, (Strings{"hand/main"}));

    EXPECT_TRUE(Sounds().empty());
    StepSeconds(1);
    EXPECT_EQ(Sounds(), (Strings{"level_start"}));
    EXPECT_TRUE(HandNail(2).nail->vfxTarget->ActiveSelf()) << "the target blinks start";
}

TEST_F(IngameDriverTest, TheLevelGrantsTheGiftsThePlayerLacks) {
    // One record per outcome: paint 1 is missing and goes to the unlock list, paint 100 is made
    // owned below, pattern 0 is offered for an ad and goes to the bonus list, sticker 7 has no
    // item in the content, and sticker 5 is marked as not granted.
    level["levelGiftInfors"] = {GiftRecord(1, "Paint"), GiftRecord(100, "Paint"),
                                GiftRecord(0, "Pattern", true, "Ads"), GiftRecord(7, "Sticker"),
                                GiftRecord(5, "Sticker", false)};
    Write();
    DataMain::AddCollectionItemData({EItemType::Paint, 100});
    StartLevel();
    const DataFactorySO2& items = *DataFactorySO2::Instance();
    EXPECT_EQ(GameStatic::ListUnlockItem(), (GameStatic::ItemList{items.FindPaint(1)}))
        << "owned, unknown and ungranted gifts are skipped";
    EXPECT_EQ(GameStatic::ListBonusUnlockItem(), (GameStatic::ItemList{items.FindPattern(0)}));
    EXPECT_EQ(driver->ItemListToUnlock(), GameStatic::ListUnlockItem());
    EXPECT_FALSE(DataMain::GetCollectionItemData({EItemType::Paint, 1})) << "owned only at home";
}

TEST_F(IngameDriverTest, ATapZoomsOntoTheNailAndAnnouncesItsStep) {
    StartLevel();
    bus.lines.clear();
    Tap(*HandNail(2).nail);
    EXPECT_EQ(bus.lines, (Strings{"LockInput(true)", "SelectNail(2)", "ChangeStep(Drawing)"}))
        << "and no hint to close for a returning player";
    EXPECT_EQ(DataMain::SelectNail(), (std::vector<int>{2}));
    EXPECT_EQ(driver->CurrentNail(), HandNail(2).nail);
    EXPECT_EQ(HandNail(2).nail->WorkingState(), EWorkingState::Working);
    EXPECT_EQ(LastAnalytics("select_nail"),
              (nlohmann::ordered_json{{"level", "0"}, {"zt_id", "2"}}));
    EXPECT_FALSE(driver->ZoomInDone);
    EXPECT_TRUE(HandNail(0).nail->gameObject().ActiveSelf());

    StepSeconds(0.4f);
    // The pose is entry 2 of the hand table the fixture writes: rotation 10 * 2 = 20, x = 2, y =
    // -1, scale 3. The 0.4 s are the full zoom, on top of the frames the tap itself took.
    ExpectPose(*hand.set, 20, {2, -1, 0}, 3);
    EXPECT_TRUE(driver->ZoomInDone);
    EXPECT_EQ(brushes->shown, (std::vector<bool>{true}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(HandNail(i).nail->gameObject().ActiveSelf(), i == 2) << "nail " << i;
    EXPECT_TRUE(handEvent->LockInput());
}

TEST_F(IngameDriverTest, ASelectionDuringAZoomTakesTheSetFromWhereItIs) {
    StartLevel();
    // The driver is called directly because the first selection locks the input, which a second
    // tap would have to get past.
    driver->SelectNail(1);
    StepSeconds(0.2f);
    driver->SelectNail(4);
    // Now 0.5 s have passed since the first selection but 0.3 s since the second. If the second
    // zoom shared the first one's clock, the set would already be in place; it is expected there
    // 0.15 s later, at 0.45 s of its own time.
    StepSeconds(0.3f);
    EXPECT_GT(glm::distance(hand.set->transform().Position(), Engine::Vector3(4, -1, 0)), 0.01f)
        << "the new zoom takes its own full time";
    StepSeconds(0.15f);
    ExpectPose(*hand.set, 40, {4, -1, 0}, 3);
    EXPECT_EQ(brushes->shown, (std::vector<bool>{true})) << "the first zoom never completed";
}

TEST_F(IngameDriverTest, StateButtonsChangeOnlyWhatDiffersAndStopAtFinish) {
    StartLevel();
    struct Case {
        EIngameState from;
        int dir;
        const char* broadcast;  // empty: none
    };
    using S = EIngameState;
    // The expected steps match adding dir and keeping the result between None and Finish. Finish +
    // 1 and None - 1 end where they began, so nothing is sent; Pause lies past Finish, so even a
    // dir of 0 brings it back to Finish; Drawing - 4 stops at None.
    for (const Case c :
         {Case{S::Finish, 1, ""}, Case{S::Pause, 0, "ChangeStep(Finish)"},
          Case{S::Pause, -1, "ChangeStep(Finish)"}, Case{S::None, -1, ""},
          Case{S::Drawing, 1, "ChangeStep(Pattern)"}, Case{S::Drawing, -4, "ChangeStep(None)"}}) {
        driver->SetIngameState(c.from);
        bus.lines.clear();
        driver->ChangeStateByButton(c.dir);
        EXPECT_EQ(bus.lines, c.broadcast[0] ? Strings{c.broadcast} : Strings{})
            << NameOf(c.from) << " " << c.dir;
    }
    driver->SetIngameState(S::Icon);
    bus.lines.clear();
    driver->ChangeStateByButton(S::Icon);
    EXPECT_TRUE(bus.lines.empty());
    driver->SetIngameState(S::Icon);
    EXPECT_EQ(bus.lines, (Strings{"ChangeStep(Icon)"})) << "a direct set always broadcasts";
    // Counted from here because the earlier state changes in this test may have hidden the cap
    // already. Drawing must add nothing to the count, and Pattern exactly one.
    const int hidesBefore = cap->hides;
    driver->SetIngameState(S::Drawing);
    EXPECT_EQ(cap->hides, hidesBefore) << "the brush cap stays for drawing";
    driver->SetIngameState(S::Pattern);
    EXPECT_EQ(cap->hides, hidesBefore + 1);
}

TEST_F(IngameDriverTest, AFinishedNailZoomsOutAfterTwoSecondsAndUnlocksTheTaps) {
    PolishOnlyLevel();
    StartLevel();
    NailParts& parts = Select(3);
    StepSeconds(0.5f);
    bus.lines.clear();
    PaintAndLift(parts);
    EXPECT_EQ(LastAnalytics("finish_nail"),
              (nlohmann::ordered_json{{"level", "0"}, {"zt_id", "3"}}));
    EXPECT_EQ(brushes->shown, (std::vector<bool>{true, false}));
    // The timeline after the lift: within 0.2 s the other nails are visible again, by 2.2 s the
    // finish is announced, and by 2.65 s the zoom-out has ended and the input is released. The
    // analytics line does not wait; it is there right after the lift.
    StepSeconds(0.2f);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(HandNail(i).nail->gameObject().ActiveSelf());
    EXPECT_TRUE(bus.Of("FishishNail").empty());
    StepSeconds(2);
    EXPECT_EQ(bus.Of("FishishNail"), (Strings{"FishishNail(3)"}));
    EXPECT_TRUE(bus.Of("LockInput").empty()) << "only once the zoom-out ends";
    StepSeconds(0.45f);
    EXPECT_EQ(bus.Of("LockInput"), (Strings{"LockInput(false)"}));
    EXPECT_EQ(bus.Of("ScaleNailDone"), (Strings{"ScaleNailDone(3)"}));
    ExpectPose(*hand.set, 0, IngameManager::kLevelOverviewPosition, IngameManager::kOverviewScale);
    EXPECT_FALSE(handEvent->LockInput());
    EXPECT_EQ(driver->IngameState(), EIngameState::Finish) << "until the next selection";
    EXPECT_EQ(driver->TotalFinishNail(), 1);
}

TEST_F(IngameDriverTest, ANailFinishedBeforeItsZoomEndedReturnsToAFullOverview) {
    PolishOnlyLevel();
    StartLevel();
    PaintAndLift(Select(3));  // within the zoom's 0.4 s
    StepSeconds(3);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(HandNail(i).nail->gameObject().ActiveSelf()) << i;
    // A single false: the interrupted zoom-in never reached its end, so it neither showed the
    // brushes nor hid the other nails afterwards.
    EXPECT_EQ(brushes->shown, (std::vector<bool>{false}));
}

TEST_F(IngameDriverTest, TheRatingQuestionComesOnceAtTheFirstNailEverFinished) {
    Engine::TemplateLibrary::Register(
        {"PopupRate", [] { return Engine::GameObject::Create("PopupRate"); }});
    PolishOnlyLevel();
    StartLevel();
    FinishNail(0);
    EXPECT_TRUE(Exists("PopupRate"));
    EXPECT_TRUE(DataMain::ShowRate());
    // Counts instead of using Exists, because the popup of the first nail is still there and
    // Exists cannot tell one popup from two.
    int popups = 0;
    FinishNail(1);
    world().ForEachObject(false, [&](Engine::GameObject& go) {
        popups += go.Name() == "PopupRate";
        return true;
    });
    EXPECT_EQ(popups, 1) << "never asked again";
}

TEST_F(IngameDriverTest, TheRemoteSwitchSkipsTheRatingQuestionButStillSetsTheFlag) {
    Engine::TemplateLibrary::Register(
        {"PopupRate", [] { return Engine::GameObject::Create("PopupRate"); }});
    FirebaseRemoteData::Current().show_rate_off_country = true;
    PolishOnlyLevel();
    StartLevel();
    FinishNail(0);
    EXPECT_FALSE(Exists("PopupRate"));
    EXPECT_TRUE(DataMain::ShowRate());
}

TEST_F(IngameDriverTest, OnlyTheFifthFinishedNailCompletesTheLevel) {
    // Build index 2 stands for home here. Its builder just leaves a named object behind, so
    // finding that object means the scene was loaded.
    world().scenes().Register(2, "Home",
                              [](Engine::Scene&) { Engine::GameObject::Create("HomeLoaded"); });
    PolishOnlyLevel();
    // The stored level and the one in GameStatic both start at 0 (the fixture sets the latter), so
    // both reading 1 at the end shows that completion advanced them together.
    DataMain::SetCurrentLevel(0);
    StartLevel();
    capture->onLevelCaptured = [this] { driver->OnLevelComplete(); };
    for (int i = 0; i < 4; ++i) FinishNail(i);
    EXPECT_EQ(capture->levelCaptures, 0);
    EXPECT_TRUE(LastAnalytics("level_complete").is_null());
    EXPECT_FALSE(GameStatic::IsCompleteLevel());

    // The fifth nail is not run through FinishNail, whose 2.7 s would step past the moments
    // checked here: no capture at 0.1 s, the capture by 2.25 s with home not yet loaded, and home
    // by 2.5 s.
    PaintAndLift(Select(4));
    StepSeconds(0.1f);
    EXPECT_EQ(capture->levelCaptures, 0) << "the count waits for the zoom-out";
    StepSeconds(2.15f);
    EXPECT_EQ(capture->levelCaptures, 1);
    EXPECT_TRUE(GameStatic::IsCompleteLevel());
    const nlohmann::ordered_json complete = LastAnalytics("level_complete");
    EXPECT_EQ(complete["level"], "0");
    EXPECT_TRUE(complete.contains("timeplayed"));
    EXPECT_EQ(ads->requests, (std::vector<bool>{false})) << "the rate flag is set by then";
    EXPECT_EQ(Sounds().back(), "finish_level");

    EXPECT_EQ(DataMain::CurrentLevel(), 1);
    EXPECT_EQ(GameStatic::CurrentLevel(), 1);
    EXPECT_EQ(DataMain::LastFinishLevelTime(), kEarliestDate);
    EXPECT_FALSE(Exists("HomeLoaded"));
    StepSeconds(0.25f);
    EXPECT_TRUE(Exists("HomeLoaded")) << "home loads 0.2 s after the cover closed";
}

TEST_F(IngameDriverTest, FinishedNailsNeverCompleteAFreeDesign) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    StartLevel();
    for (int i = 0; i < 5; ++i) {
        driver->SelectNail(i);
        driver->SetIngameState(EIngameState::Finish);
        StepSeconds(2.7f);
    }
    EXPECT_EQ(driver->TotalFinishNail(), 0);
    EXPECT_EQ(capture->levelCaptures, 0);
    EXPECT_TRUE(LastAnalytics("level_complete").is_null());
    EXPECT_EQ(LastAnalytics("finish_nail")["level"], "-1");
    ExpectPose(*hand.set, 0, IngameManager::kFreeOverviewPosition, IngameManager::kOverviewScale);
}

TEST_F(IngameDriverTest, PausingReturnsToTheOverviewWithoutFinishing) {
    StartLevel();
    Select(1);
    StepSeconds(0.5f);
    bus.lines.clear();
    driver->SetIngameState(EIngameState::Pause);
    EXPECT_EQ(driver->IngameState(), EIngameState::Pause);
    // Pausing passes through None first. The zoom-out then starts within 0.2 s instead of after
    // the 2 s a finished nail gets, and -1 replaces the nail's id because no nail was finished.
    EXPECT_EQ(bus.Of("ChangeStep"), (Strings{"ChangeStep(None)", "ChangeStep(Pause)"}));
    StepSeconds(0.2f);
    EXPECT_EQ(bus.Of("FishishNail"), (Strings{"FishishNail(-1)"}));
    StepSeconds(0.45f);
    EXPECT_EQ(bus.Of("ScaleNailDone"), (Strings{"ScaleNailDone(-1)"}));
    EXPECT_EQ(bus.Of("LockInput"), (Strings{"LockInput(false)"}));
    EXPECT_EQ(driver->TotalFinishNail(), 0);
    Tap(*HandNail(1).nail);
    EXPECT_EQ(driver->CurrentNail(), HandNail(1).nail) << "a paused nail can be selected again";
}

// The first-play start on nail 0 may come while another nail is selected.
TEST_F(IngameDriverTest, ANewSelectionLeavesNoEarlierNailWorking) {
    PolishOnlyLevel();
    StartLevel();
    NailParts& earlier = Select(2);
    // Selected directly, since the tap on nail 2 has locked the input. Nail 2 is neither finished
    // nor paused before this, so the selection itself has to put it back to an idle, tappable
    // state.
    driver->SelectNail(0);
    EXPECT_EQ(earlier.nail->WorkingState(), EWorkingState::None);
    EXPECT_EQ(earlier.polish->WorkState(), EWorkState::None);
    EXPECT_TRUE(earlier.nail->colliderSelf->Enabled()) << "it can be tapped again";
    EXPECT_EQ(HandNail(0).nail->WorkingState(), EWorkingState::Working);

    LFramework::Messenger::Broadcast(GameEvent::SelectPaint, EPaintType::Glossy, 0.01f, true);
    EXPECT_EQ(HandNail(0).nail->ColorID(), 0.01f);
    EXPECT_NE(earlier.nail->ColorID(), 0.01f) << "the picks are the selected nail's alone";
    PaintAndLift(HandNail(0));
    EXPECT_EQ(HandNail(0).nail->CurrentStepState(), ENailStepState::Done);
    EXPECT_EQ(earlier.nail->CurrentStepState(), ENailStepState::None)
        << "finishing one nail finishes no other";
    EXPECT_EQ(earlier.polish->WorkState(), EWorkState::None);
}

TEST_F(IngameDriverTest, TheFirstPlayHintsStartOnNailZeroThenPointAtNailOne) {
    firstTimePlayer = true;
    StartLevel();
    driver->ShowIngameClickFingleTutorial();
    EXPECT_EQ(driver->CurrentNail(), HandNail(0).nail) << "a first-time player starts on nail 0";
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutotialPosition::IngameClickFingle0));

    // Marks the nail as finished in the stored data without playing it. The next hint is chosen
    // from that progress, so the three calls walk through nail 0, nail 1 and then no hint at all.
    DataMain::FinishNail(0);
    bus.lines.clear();
    driver->ShowIngameClickFingleTutorial();
    EXPECT_EQ(bus.Of("Tutorial"), (Strings{"Tutorial(IngameClickFingle1, show)"}));
    EXPECT_EQ(LastAnalytics("start_tutorial")["position"], "IngameClickFingle1");

    DataMain::FinishNail(1);
    bus.lines.clear();
    driver->ShowIngameClickFingleTutorial();
    EXPECT_TRUE(bus.lines.empty());
}

TEST_F(IngameDriverTest, TheHintsRunWhenTheCoverHasOpenedAndNotWithoutACover) {
    firstTimePlayer = true;
    StartLevel();
    EXPECT_EQ(driver->CurrentNail(), nullptr) << "no cover, no hint";

    GameStatic::SetCurrentLevel(0);
    LFramework::RegisterSceneTransitionTemplate();
    // From here on HideLoading has a cover to open. The hint follows once it is open, which is why
    // a second is stepped before nail 0 is expected to be selected.
    Engine::Instantiate(*Engine::TemplateLibrary::Find(LFramework::kSceneTransitionTemplate));
    driver->HideLoading();
    StepSeconds(1);
    EXPECT_EQ(driver->CurrentNail(), HandNail(0).nail);
}

TEST_F(IngameDriverTest, TimePlayedRoundsHalvesToEven) {
    struct Case {
        double seconds;
        int rounded;
    };
    for (const Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{2.4, 2}, Case{2.6, 3}, Case{0, 0}})
        EXPECT_EQ(IngameManager::TimePlayed(c.seconds), c.rounded) << c.seconds;
}

TEST_F(IngameDriverTest, AFreeFootDesignStartsWithToenailMaskThreeAndNoLevel) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    GameStatic::SetDesignType(EDesignType::ToeNail);
    Build();
    StepFrames(1);
    // Toenail masks 0 to 2 are named mask/toe in the fixture and mask 3 is mask/nail, so this name
    // shows that index 3 was used.
    EXPECT_EQ(bus.lines, (Strings{"ChangeMask(mask/nail)"})) << "toenail mask 3";
    EXPECT_EQ(LastAnalytics("play_game_type")["zt_value"], "FreeDesign");
    EXPECT_TRUE(LastAnalytics("level_start").is_null());
    EXPECT_EQ(driver->UsedSet(), foot.set);
    EXPECT_TRUE(foot.set->gameObject().ActiveSelf());
    EXPECT_EQ(foot.set->transform().Position().x, 0) << "a free design centres the set";
}

TEST_F(IngameDriverTest, AFootLevelUsesTheFootSetItsMasksAndItsPoses) {
    level["designType"] = "ToeNail";
    Write();
    StartLevel();
    EXPECT_EQ(GameStatic::DesignType(), EDesignType::ToeNail);
    EXPECT_EQ(driver->UsedSet(), foot.set);
    EXPECT_EQ(bus.Of("ChangeMask"), (Strings{"ChangeMask(mask/toe)"}));
    EXPECT_EQ(foot.skin->shown, (Strings{"foot/main"}));
    Tap(*foot.nails[2].nail);
    StepSeconds(0.45f);
    ExpectPose(*foot.set, -20, {-2, -2, 0}, 4);
}

TEST_F(IngameDriverTest, WrittenPicturesJoinThePlayersList) {
    StartLevel();
    const std::string pictures = Engine::DataFolder::PicturesPath().string();
    screenCapture->pictureWritten.Raise({pictures + "/a.png", 4, 4});
    screenCapture->pictureWritten.Raise({pictures + "/b.png", 4, 4});
    EXPECT_EQ(DataMain::ScreenshotList(), (Strings{"a.png", "b.png"}))
        << "by their place in the pictures folder";
}

TEST_F(IngameDriverTest, CallFinishRunsEveryNailThroughItsStepsASecondApart) {
    PolishOnlyLevel();
    StartLevel();
    driver->CallFinish();
    // Nail i is done about i + 0.5 seconds after the call: at 0.55 s nail 0 is done and nail 1 is
    // not, and at 4.55 s nail 4, due at about 4.5 s, is done too.
    StepSeconds(0.55f);
    EXPECT_EQ(HandNail(0).nail->CurrentStepState(), ENailStepState::Done);
    EXPECT_NE(HandNail(1).nail->CurrentStepState(), ENailStepState::Done);
    StepSeconds(4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(HandNail(i).nail->CurrentStepState(), ENailStepState::Done) << i;
}

}  // namespace
