// The back key on the home screen with no dialog open asks whether to leave the game;
// "Yes" quits, "No" stays; an open dialog takes the key first.
#include <gtest/gtest.h>

#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopupConfirm.h"
#include "framework/popups/PopupHelper.h"
#include "game/popups/PopupSettingTemplate.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;

// Opens the home scene for each test with the guided design already passed; that call comes first
// so that the scene is built with it done.
class BackKeyTest : public Testing::HomeSceneTest {
protected:
    BackKeyTest() {
        PassGuidedDesign();
        OpenHome();
    }
    // Null while no question is open, which the tests use to tell whether it was asked or has
    // closed.
    LFramework::PopupConfirm* Question() {
        return Engine::FindObjectOfType<LFramework::PopupConfirm>();
    }
};

TEST_F(BackKeyTest, OnTheHomeScreenItAsksWhetherToLeaveAndYesQuits) {
    input.PressKey(Engine::KeyCode::Escape);
    StepSeconds(1);
    ASSERT_NE(Question(), nullptr);
    // Raises the button's event directly, so no touch position is involved.
    Question()->_btnYes->onClick.Raise();
    StepFrames(2);
    EXPECT_TRUE(world().QuitRequested());
}

TEST_F(BackKeyTest, NoStaysAndTheKeyAgainClosesTheQuestionFirst) {
    input.PressKey(Engine::KeyCode::Escape);
    StepSeconds(1);
    ASSERT_NE(Question(), nullptr);
    // With the question open, Escape closes it; it neither quits nor asks again.
    input.PressKey(Engine::KeyCode::Escape);
    StepSeconds(1);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_FALSE(world().QuitRequested());
}

TEST_F(BackKeyTest, AnOpenDialogTakesTheKeyFirst) {
    LFramework::PopupHelper::Create(*Engine::TemplateLibrary::Find(kPopupSettingTemplateName));
    StepSeconds(1);
    input.PressKey(Engine::KeyCode::Escape);
    StepSeconds(1);
    EXPECT_EQ(Question(), nullptr);
    // A single press closed the settings dialog and did not go on to raise the question.
    EXPECT_EQ(LFramework::PopupBehaviour::PopupCount(), 0);
}

}  // namespace
