// The per-nail controllers of the guided design on a level scene: which one shows for the
// selected nail, the coverage test that moves the guide on after a lifted finger, nail 0's
// tab hints, and nothing once the guided design is behind the player.
#include <gtest/gtest.h>

#include "game/data/DataMain.h"
#include "game/tutorial/IngameTutorial.h"
#include "game/tutorial/NextStepTutorial.h"
#include "game/tutorial/TutorialHands.h"
#include "tests/game/ingame/IngameScene.h"

namespace {

using Game::DataMain;
using Game::GameEvent;
using LFramework::Messenger;
using P = Game::ETutotialPosition;
using Strings = std::vector<std::string>;

class IngameTutorialTest : public Testing::IngameScene {
protected:
    IngameTutorialTest() { firstTimePlayer = true; }

    // The controllers of nails 0 to 4 (nail 1's with no counters when `emptyNail1`), the
    // next-step hint and three tabs for nail 0's hints.
    void BuildTutorial(bool emptyNail1 = false) {
        StartLevel();
        auto* go = Engine::GameObject::Create("IngameTutorial");
        tutorial = go->AddComponent<Game::IngameTutorial>();
        const auto holder = [&](int nail) {
            auto* h = Engine::GameObject::Create("Hand" + std::to_string(nail), &go->transform());
            h->SetActive(false);
            tutorial->hands.emplace_back(h);
            return h;
        };
        const auto counters = [&](int nail) {
            return std::vector<Engine::Ref<Engine::ColorCounter>>{
                HandNail(nail).nail->paintableUI->ColorCounter()};
        };
        hand0 = holder(0)->AddComponent<Game::Hand0>();
        hand0->colorList = counters(0);
        for (const auto& [button, y] :
             {std::pair{&hand0->buttonPattern, 100.0f}, std::pair{&hand0->buttonSticker, 200.0f},
              std::pair{&hand0->buttonFinish, 300.0f}}) {
            auto* tab = Engine::GameObject::Create("Tab", &go->transform());
            tab->transform().SetPosition({50, y, 0});
            *button = &tab->transform();
        }
        hand1 = holder(1)->AddComponent<Game::Hand1>();
        if (!emptyNail1) hand1->colorList = counters(1);
        holder(2)->AddComponent<Game::Hand2>()->colorList = counters(2);
        holder(3)->AddComponent<Game::Hand3>()->colorList = counters(3);
        holder(4)->AddComponent<Game::Hand4>()->colorList = counters(4);
        Engine::GameObject::Create("NextStep")->AddComponent<Game::NextStepTutorial>();
        StepFrames(1);
    }

    bool Shown(int nail) const {
        return tutorial->hands[static_cast<std::size_t>(nail)]->ActiveSelf();
    }
    // The nail taps' own hints (IngameClickFingle...) left out.
    static bool OfTheNailTaps(const std::string& line) {
        return line.find("IngameClickFingle") != std::string::npos;
    }
    Strings TutorialAnalytics() const {
        Strings found;
        for (const auto& event : AnalyticsEvents()) {
            const std::string name = event["name"];
            if (name != "start_tutorial" && name != "complete_tutorial") continue;
            const std::string line = name.substr(0, name.find('_')) + " " +
                                     event["parameters"]["position"].get<std::string>();
            if (!OfTheNailTaps(line)) found.push_back(line);
        }
        return found;
    }
    Strings Hints() const {
        Strings found = bus.Of("Tutorial");
        std::erase_if(found, OfTheNailTaps);
        return found;
    }
    // Paints the whole nail with the other polish's marker, which the level's fill check
    // does not count (the nail stays in its paint step), and lifts the finger.
    void CoverAndLift(const NailParts& parts) {
        PaintAll(parts, kYellow);
        input.Tap({5, 5});
    }
    // Selects the nail and waits for its controller.
    void SelectAndWait(int nail) {
        Select(nail);
        StepSeconds(Game::IngameTutorial::kShowDelaySeconds + 0.1f);
    }

    Game::IngameTutorial* tutorial = nullptr;
    Game::Hand0* hand0 = nullptr;
    Game::Hand1* hand1 = nullptr;
};

TEST_F(IngameTutorialTest, TheSelectedNailsControllerComesUpAfterTheDelay) {
    BuildTutorial();
    Select(1);
    StepSeconds(0.3f);
    EXPECT_FALSE(Shown(1));
    StepSeconds(0.4f);
    EXPECT_TRUE(Shown(1));
    for (int other : {0, 2, 3, 4}) EXPECT_FALSE(Shown(other)) << other;
    EXPECT_EQ(TutorialAnalytics(), Strings{"start Nail1"});
}

TEST_F(IngameTutorialTest, NailZerosPaintingMovesTheGuideToThePatternTabOnce) {
    BuildTutorial();
    SelectAndWait(0);
    ASSERT_TRUE(Shown(0));
    // A dab that covers part of the nail: not yet.
    input.Tap({5, 5});
    EXPECT_FALSE(hand0->Finish());
    CoverAndLift(HandNail(0));
    EXPECT_TRUE(hand0->Finish());
    EXPECT_TRUE(DataMain::IsDoneTutorial(P::DrawFingle));
    EXPECT_EQ(Hints(), (Strings{"Tutorial(DrawFingle, hide)", "Tutorial(OpenPatternPopup, show)"}));
    CoverAndLift(HandNail(0));
    EXPECT_EQ(Hints().size(), 2u) << "once";
    EXPECT_EQ(TutorialAnalytics(),
              (Strings{"start Nail0", "complete DrawFingle", "start OpenPatternPopup"}));
}

TEST_F(IngameTutorialTest, NailZerosPatternAndStickerPicksPointAtTheNextTabsAFrameLater) {
    BuildTutorial();
    SelectAndWait(0);
    Messenger::Broadcast(GameEvent::SelectPattern, 4);
    EXPECT_TRUE(Hints().empty()) << "one frame later";
    StepFrames(2);
    Messenger::Broadcast(GameEvent::SelectSticker, 2);
    StepFrames(2);
    EXPECT_EQ(Hints(), (Strings{"Tutorial(OpenStickerPopup, show)", "Tutorial(Finish, show)"}));
    DataMain::SetDoneTutorial(P::Finish);
    Messenger::Broadcast(GameEvent::SelectSticker, 3);
    StepFrames(2);
    EXPECT_EQ(Hints().size(), 2u) << "a done hint does not come back";
    // A colour, where the scene offers one, points at the sticker tab as a pattern does.
    Messenger::Broadcast(GameEvent::SelectColor, 0.3f);
    StepFrames(2);
    EXPECT_EQ(Hints().back(), "Tutorial(OpenStickerPopup, show)");
}

TEST_F(IngameTutorialTest, FinishingNailZeroPutsItInTheFinishedList) {
    BuildTutorial();
    SelectAndWait(0);
    Messenger::Broadcast(GameEvent::FishishNail, 0);
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(DataMain::FinishTotalNail(), std::vector<int>{0});
    EXPECT_EQ(TutorialAnalytics(), (Strings{"start Nail0", "complete Nail0"}));
    Messenger::Broadcast(GameEvent::FishishNail, -1);
    EXPECT_EQ(TutorialAnalytics().size(), 2u) << "the whole set's return sends nothing";
}

TEST_F(IngameTutorialTest, NailOnesPaintingBringsTheNextStepHand) {
    BuildTutorial();
    SelectAndWait(1);
    CoverAndLift(HandNail(1));
    StepFrames(2);
    EXPECT_TRUE(hand1->Finish());
    EXPECT_EQ(TutorialAnalytics(), (Strings{"start Nail1", "start AfterDrawHand1"}));
}

TEST_F(IngameTutorialTest, AControllerWithoutCountersNeverFires) {
    BuildTutorial(true);
    SelectAndWait(1);
    CoverAndLift(HandNail(1));
    StepFrames(2);
    EXPECT_FALSE(hand1->Finish());
    EXPECT_EQ(TutorialAnalytics(), Strings{"start Nail1"});
    EXPECT_FALSE(Game::CoverageComplete({}));
}

TEST_F(IngameTutorialTest, OnceTheGuidedDesignIsOverTheControllersAreLeftAlone) {
    BuildTutorial();
    SelectAndWait(0);
    for (int nail = 0; nail < 5; ++nail) DataMain::FinishNail(nail);
    Messenger::Broadcast(GameEvent::FishishNail, 0);
    EXPECT_TRUE(Shown(0)) << "finishing leaves it";
    const Game::NailLevelInfor second = HandNail(1).nail->LevelInfor();
    Messenger::Broadcast(GameEvent::SelectNail, second);
    StepSeconds(1);
    EXPECT_TRUE(Shown(0)) << "selecting leaves it";
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(TutorialAnalytics(), Strings{"start Nail0"});
}

}  // namespace
