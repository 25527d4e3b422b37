// The home stand-in: its button opens the level the player has reached, in the level mode,
// and past the last level it offers none.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/home/HomeStandIn.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game;

// Loads the real home scene with a chosen progress value and looks for objects by name to see what
// it offers. Starting a level is followed through to the in-game scene being loaded. The
// constructor runs the start-up hooks and registers the scenes, which has to come before OpenHome
// can load one.
class HomeStandInTest : public Testing::TestWorld {
protected:
    HomeStandInTest() {
        world().Service<Engine::RenderService>().SetScreenSize(540, 960);
        LFramework::RuntimeInitializeOnLoad();
        Scenes::RegisterGameScenes(world().scenes());
    }

    void OpenHome(int reached) {
        // Progress is stored before the scene loads, so the home scene builds itself from this
        // value.
        DataMain::SetCurrentLevel(reached);
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
        StepFrames(2);
    }

    static bool Shows(std::string_view name) {
        bool found = false;
        Engine::World::Current().ForEachObject(false, [&](Engine::GameObject& go) {
            found = go.Name() == name;
            // Returning false ends the walk at the first match. If it went on, the next object's
            // name would overwrite the result.
            return !found;
        });
        return found;
    }
};

TEST_F(HomeStandInTest, ThePlayButtonOpensTheReachedLevelInTheLevelMode) {
    // Starts in another mode, so finding Level afterwards shows that PlayLevelMode set it.
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    OpenHome(2);
    ASSERT_TRUE(Shows("ButtonPlayLevel"));
    EXPECT_EQ(GameStatic::CurrentLevel(), 2);
    Engine::FindObjectOfType<Scenes::HomeStandIn>()->PlayLevelMode();
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::Level);
    StepSeconds(1.5f);  // the cover closes, then the level loads
    EXPECT_NE(
        world().scenes().GetSceneByBuildIndex(static_cast<int>(LFramework::ESceneName::Ingame)),
        nullptr);
}

TEST_F(HomeStandInTest, PastTheLastLevelThereIsNoLevelToOpen) {
    // Levels count from zero, so the list's size is one past the last: with 10 levels the last is
    // 9 and reaching 10 means all are done.
    OpenHome(static_cast<int>(LevelDataSO::Main()->LevelList().size()));
    EXPECT_FALSE(Shows("ButtonPlayLevel"));
    EXPECT_TRUE(Shows("AllDone"));
}

}  // namespace
