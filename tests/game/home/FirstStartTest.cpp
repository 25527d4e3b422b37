// A first start asks for consent and then for the player's age over the loading screen,
// saves both answers, reports the age, and goes on to the home screen; the next start
// asks neither.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupBehaviour.h"
#include "game/popups/FirstStartChoices.h"
#include "game/popups/PopupAge.h"
#include "game/popups/PopupGPDRCCPA.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;

// Drives the start through the screen: StartGame runs the opening scenes, Button finds where a
// dialog's control lies, and the tests tap that point.
class FirstStartTest : public Testing::HomeSceneTest {
protected:
    // The centre of the open dialog's button of that name.
    std::optional<Engine::Vector2> Button(std::string_view name) {
        // Only buttons below a dialog are searched, so a button of the same name elsewhere is not
        // taken.
        for (auto* dialog : Engine::FindObjectsOfType<LFramework::PopupBehaviour>()) {
            for (auto* button : dialog->gameObject().GetComponentsInChildren<Engine::Button>()) {
                if (button->gameObject().Name() != name) continue;
                // Corners 0 and 2 are diagonally opposite, so their mean is the centre: (100, 200)
                // and (300, 260) give (200, 230).
                const auto corners = static_cast<const Engine::RectTransform&>(button->transform())
                                         .GetWorldCorners();
                return Engine::Vector2{(corners[0].x + corners[2].x) / 2,
                                       (corners[0].y + corners[2].y) / 2};
            }
        }
        return std::nullopt;
    }
    void StartGame() {
        // Enters at the start scene, since OpenHome loads the home scene directly and would pass
        // over the questions.
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Idle));
        StepSeconds(5);
    }
};

TEST_F(FirstStartTest, AsksConsentThenAgeOnceAndSavesTheAnswers) {
    StartGame();
    ASSERT_NE(Engine::FindObjectOfType<PopupGPDRCCPA>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<PopupAge>(), nullptr);
    const auto decline = Button("NoThanks");
    ASSERT_TRUE(decline);
    input.Tap(*decline);
    StepSeconds(1);
    EXPECT_TRUE(FirstStartChoices::ConsentAsked());
    // A refusal is stored as an answer: asked is true while given stays false.
    EXPECT_FALSE(FirstStartChoices::ConsentGiven());
    ASSERT_NE(Engine::FindObjectOfType<PopupAge>(), nullptr);
    const auto confirm = Button("Confirm");
    ASSERT_TRUE(confirm);
    input.Tap(*confirm);
    // Long enough for the rest of the loading and the uncovering of the home screen.
    StepSeconds(14);
    EXPECT_TRUE(FirstStartChoices::AgeAsked());
    ASSERT_NE(HomeGameManager::Instance(), nullptr);
    EXPECT_TRUE(HomeGameManager::Instance()->Uncovered());
    // Other events may be logged too, so one matching line anywhere is enough.
    bool ageSent = false;
    for (const auto& line : Testing::ReadJsonLines(dataFolder().Path() / "analytics.jsonl"))
        ageSent = ageSent || line.value("name", "") == "user_age";
    EXPECT_TRUE(ageSent);
}

TEST_F(FirstStartTest, ALaterStartAsksNeither) {
    FirstStartChoices::SaveConsent(true);
    FirstStartChoices::SaveAgeAsked();
    StartGame();
    // After this same wait the first test finds the consent dialog open, so its absence means it
    // was not shown.
    EXPECT_EQ(Engine::FindObjectOfType<PopupGPDRCCPA>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<PopupAge>(), nullptr);
}

}  // namespace
