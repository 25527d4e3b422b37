// The back key in the level scene with no dialog open does what its back controls do:
// from a nail's close-up back to the whole hand, from the hand home.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/IngameManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/InputDriver.h"

namespace {

using namespace Game;

class IngameBackKeyTest : public Testing::GameWorld {
protected:
    IngameBackKeyTest() : Testing::GameWorld(540, 960, 200) {
        StartGame();
        DataMain::SetshowRate(true);
        OpenLevel(0, 2);
    }
    bool HomeLoaded() {
        return world().scenes().GetSceneByBuildIndex(
                   static_cast<int>(LFramework::ESceneName::Home)) != nullptr;
    }
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
};

TEST_F(IngameBackKeyTest, TheKeyLeavesTheCloseUpThenGoesHome) {
    IngameManager& driver = *IngameManager::Instance();
    const Engine::Vector3 nail = driver.UsedSet()->NailAt(2)->transform().Position();
    const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(nail);
    input.Tap({at.x, at.y});
    StepSeconds(2);
    ASSERT_EQ(driver.CurrentNail(), driver.UsedSet()->NailAt(2));

    ASSERT_NE(driver.IngameState(), EIngameState::Pause);
    input.PressKey(Engine::KeyCode::Escape);
    StepSeconds(2);
    EXPECT_EQ(driver.IngameState(), EIngameState::Pause);
    EXPECT_FALSE(HomeLoaded());

    input.PressKey(Engine::KeyCode::Escape);
    StepSeconds(2);
    EXPECT_TRUE(HomeLoaded());
}

}  // namespace
