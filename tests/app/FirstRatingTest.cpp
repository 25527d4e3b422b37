// A new player's game from its first start, played in this process by the bot: through the
// guided first design (whose mask darkens the screen) the rating question never opens; it
// comes at the first nail the player finishes afterwards, in the first level.
#include <gtest/gtest.h>

#include <memory>

#include "app/lib/Bot.h"
#include "engine/core/GameObject.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/LevelMode.h"
#include "game/ingame/ui/GuidedDesign.h"
#include "game/popups/PopupRate.h"
#include "tests/support/GameWorld.h"

namespace {

using namespace Game;

// The loading screens, the guided design and one level take some 150 s of play.
constexpr int kMostFrames = 60 * 400;

class FirstRatingTest : public Testing::GameWorld {};

TEST_F(FirstRatingTest, TheRatingQuestionWaitsUntilTheGuidedDesignIsOver) {
    StartGame();
    world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Idle));
    auto report = std::make_shared<App::BotReport>();
    Engine::GameObject* player = Engine::GameObject::Create("Bot");
    player->AddComponent<App::Bot>(1, report);
    Engine::DontDestroyOnLoad(player);

    int framesAskedInGuide = 0, framesAskedInLevel = 0;
    bool guided = false;
    for (int frame = 0; frame < kMostFrames && !world().QuitRequested(); ++frame) {
        StepFrames(1);
        const bool designing = IngameManager::Instance() != nullptr;
        guided |= designing && IsGuidedDesignRunning();
        if (!Engine::FindObjectOfType<PopupRate>()) continue;
        if (designing && IsGuidedDesignRunning()) ++framesAskedInGuide;
        if (designing && IsLevelMode()) ++framesAskedInLevel;
    }
    ASSERT_TRUE(world().QuitRequested()) << "the bot's run did not end";
    ASSERT_EQ(report->failure, "");
    ASSERT_TRUE(guided) << "the run began with the guided design";
    EXPECT_EQ(report->levelsCompleted, 1);
    EXPECT_EQ(framesAskedInGuide, 0);
    EXPECT_GT(framesAskedInLevel, 0) << "asked at the level's first nail";
    EXPECT_TRUE(DataMain::ShowRate());
}

}  // namespace
