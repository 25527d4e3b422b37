// The finger on the home map: a press and release on one object less than 50 pixels
// apart is a click, 50 or more is not, and neither is a press on one object released on
// another; a press over the interface never reaches the map.
#include <gtest/gtest.h>

#include "engine/core/TemplateLibrary.h"
#include "framework/popups/PopupHelper.h"
#include "game/home/DesignButton.h"
#include "game/popups/PopupSettingTemplate.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;

class HomeInputTest : public Testing::HomeSceneTest {
protected:
    HomeInputTest() {
        PassGuidedDesign();
        OpenHome();
    }

    // Press at `from`, move to `to` over a few frames, release there.
    void PressAndRelease(Engine::Vector2 from, Engine::Vector2 to) {
        input.Drag(from, to, 3);
        StepSeconds(1);
    }
};

TEST_F(HomeInputTest, AClickIsAPressAndReleaseOnOneObjectLessThan50PixelsApart) {
    const Engine::Vector2 at = ScreenOf(Panel());
    PressAndRelease(at, at + Engine::Vector2{0, 49});
    EXPECT_TRUE(LevelOpened());
}

TEST_F(HomeInputTest, AMoveOf50PixelsIsNoClick) {
    const Engine::Vector2 at = ScreenOf(Panel());
    PressAndRelease(at, at + Engine::Vector2{0, 50});
    EXPECT_FALSE(LevelOpened());
}

TEST_F(HomeInputTest, APressOnOneObjectReleasedOnAnotherIsNoClick) {
    const DesignButton& buttons = *Engine::FindObjectOfType<DesignButton>();
    const Engine::Vector2 level = ScreenOf(*buttons.levelButton);
    const Engine::Vector2 free = ScreenOf(*buttons.freeButton);
    ASSERT_LT(glm::distance(level, free), 200.0f);
    // The map stays where it is while the finger slides along the row.
    Scroller().moveScript->SetEnabled(false);
    PressAndRelease(level, free);
    EXPECT_FALSE(LevelOpened());
}

TEST_F(HomeInputTest, APressOverTheInterfaceNeverReachesTheMap) {
    // The settings dialog dims the whole screen, the panel included.
    LFramework::PopupHelper::Create(*Engine::TemplateLibrary::Find(kPopupSettingTemplateName));
    StepSeconds(1);
    input.Tap(ScreenOf(Panel()));
    StepSeconds(1);
    EXPECT_FALSE(LevelOpened());
}

}  // namespace
