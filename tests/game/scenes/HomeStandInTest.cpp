// The home stand-in: its button opens the level the player has reached, in the level mode,
// and past the last level it offers none. The game's start opens the reached level, and
// lands on the home stand-in when the counter names no level of the list.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/boot/BootStandIn.h"
#include "game/scenes/home/HomeStandIn.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game;

// Gives each test a fresh fixture with the game's scenes registered but none loaded; a test picks
// the level counter first and then loads the scene that reads it.
class HomeStandInTest : public Testing::TestWorld {
protected:
    HomeStandInTest() {
        world().Service<Engine::RenderService>().SetScreenSize(540, 960);
        LFramework::RuntimeInitializeOnLoad();
        Scenes::RegisterGameScenes(world().scenes());
    }

    void OpenHome(int reached) {
        DataMain::SetCurrentLevel(reached);
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
        StepFrames(2);
    }

    bool Loaded(LFramework::ESceneName scene) {
        return world().scenes().GetSceneByBuildIndex(static_cast<int>(scene)) != nullptr;
    }

    // The callback returns false on a match to end the walk. found is reassigned for each object
    // visited, so going on past the match would overwrite it with false.
    static bool Shows(std::string_view name) {
        bool found = false;
        Engine::World::Current().ForEachObject(false, [&](Engine::GameObject& go) {
            found = go.Name() == name;
            return !found;
        });
        return found;
    }
};

TEST_F(HomeStandInTest, ThePlayButtonOpensTheReachedLevelInTheLevelMode) {
    // Starts in the other mode, so the Level mode expected below can only come from PlayLevelMode.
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
    // Levels count from 0, so the list's size is the first counter past the last level.
    OpenHome(static_cast<int>(LevelDataSO::Main()->LevelList().size()));
    EXPECT_FALSE(Shows("ButtonPlayLevel"));
    EXPECT_TRUE(Shows("AllDone"));
}

// A level counter as an offset from the start or from the end of the level list.
struct StartCase {
    const char* name;
    int counter;
    // When true, counter is added to the list's size, so the cases near the end hold for a list of
    // any length.
    bool fromEnd;
    bool opensLevel;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes only WithParamInterface, because the fixture already derives from the GoogleTest base that
// TestWithParam would bring in a second time.
class GameStartTest : public HomeStandInTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameStartTest, TheStartOpensTheReachedLevelAndOnlyALevelOfTheList) {
    const StartCase& c = GetParam();
    const int count = static_cast<int>(LevelDataSO::Main()->LevelList().size());
    Scenes::RegisterGameTemplates();
    // With a list of 10 levels, Last gives 9, AllDone 10 and PastTheEnd 13; First and Negative
    // stay 0 and -1.
    DataMain::SetCurrentLevel(c.fromEnd ? count + c.counter : c.counter);
    world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Idle));
    // Built on the boot scene's own delay, so the wait follows that constant if it changes; the
    // rest leaves time for the next scene to load.
    StepSeconds(Scenes::BootStandIn::kNextSceneSeconds + 2.5f);
    EXPECT_EQ(Loaded(LFramework::ESceneName::Ingame), c.opensLevel);
    EXPECT_EQ(Loaded(LFramework::ESceneName::Home), !c.opensLevel);
    if (c.opensLevel) return;
    EXPECT_FALSE(Shows("ButtonPlayLevel"));
    // Nothing there opens a level either.
    Engine::FindObjectOfType<Scenes::HomeStandIn>()->PlayLevelMode();
    // As long as the wait after which the play button's test finds the level loaded, so a level
    // that was going to open would show by now.
    StepSeconds(1.5f);
    EXPECT_FALSE(Loaded(LFramework::ESceneName::Ingame));
}

INSTANTIATE_TEST_SUITE_P(Counters, GameStartTest,
                         ::testing::Values(StartCase{"First", 0, false, true},
                                           StartCase{"Last", -1, true, true},
                                           StartCase{"AllDone", 0, true, false},
                                           StartCase{"PastTheEnd", 3, true, false},
                                           StartCase{"Negative", -1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeStandInTest, TheLevelSceneOpenedPastTheListGoesHome) {
    // The two counters just outside the valid range, 0 to size - 1.
    for (const int counter : {-1, static_cast<int>(LevelDataSO::Main()->LevelList().size())}) {
        SCOPED_TRACE("level counter " + std::to_string(counter));
        GameStatic::SetGameplayType(EGameplayType::Level);
        // Sets the running counter directly, without the saved one or the home scene, so the level
        // scene itself has to turn the bad value away.
        GameStatic::SetCurrentLevel(counter);
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Ingame));
        StepFrames(3);
        EXPECT_FALSE(Loaded(LFramework::ESceneName::Ingame));
        EXPECT_TRUE(Loaded(LFramework::ESceneName::Home));
    }
}

}  // namespace
