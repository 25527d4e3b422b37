// The rating and no-internet dialog templates: registered by name, drawn with their own
// popup art, and wired to their dialogs.
#include <gmock/gmock.h>

#include "engine/core/Haptics.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/device/Device.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/popups/PopupHelper.h"
#include "game/popups/PopupAge.h"
#include "game/popups/PopupAgeTemplate.h"
#include "game/popups/PopupInternet.h"
#include "game/popups/PopupInternetTemplate.h"
#include "game/popups/PopupRate.h"
#include "game/popups/PopupRateTemplate.h"
#include "game/popups/PopupSetting.h"
#include "game/popups/PopupSettingTemplate.h"
#include "tests/framework/popups/PopupTestWorld.h"

namespace {

// Registers four popup templates through free functions in the fixture's constructor, which gtest
// runs anew for each test, then finds each template by name and creates a dialog from it. The
// tests let half a second pass before they look at the dialog. They then read its fields or its
// button children and raise the click events directly, with no tap or screen position involved.
// The tests that close a dialog hold it through an Engine::Ref, which turns false once the dialog
// is gone, so it can still be asked about after the close.
class PopupTemplatesTest : public Testing::PopupTestWorld {
protected:
    PopupTemplatesTest() {
        Game::RegisterPopupRateTemplate();
        Game::RegisterPopupInternetTemplate();
        Game::RegisterPopupSettingTemplate();
        Game::RegisterPopupAgeTemplate();
    }

    // Looks for the Image on the dialog's root object itself, not on a child. The raw pointer
    // serves for comparing and null checks and carries no ownership.
    static Engine::Sprite* FrameSprite(const Engine::GameObject& root) {
        return root.GetComponent<Engine::Image>()->GetSprite().get();
    }
};

TEST_F(PopupTemplatesTest, TheRateDialogHasFiveEmptyStarsAndAHiddenFeedback) {
    const Engine::Template* rate = Engine::TemplateLibrary::Find("PopupRate");
    ASSERT_NE(rate, nullptr);
    Engine::Ref<Game::PopupRate> popup = LFramework::PopupHelper::Create<Game::PopupRate>(*rate);
    StepSeconds(0.5f);
    EXPECT_EQ(FrameSprite(popup->gameObject()),
              Engine::SpriteLibrary::Find("ui/popup/rate/frame").get());
    // Two failed lookups would compare equal as null, so the check above needs this one beside it.
    EXPECT_NE(FrameSprite(popup->gameObject()), nullptr);
    ASSERT_EQ(popup->starts.size(), 5u);
    for (const auto& star : popup->starts) {
        EXPECT_FALSE(star->transform().GetChild(0)->gameObject().ActiveSelf());
    }
    EXPECT_FALSE(popup->feedbackObject->ActiveSelf());
    // Index 1 is the second star, a low rating: the click must bring up the feedback panel and
    // show the star's first child, which was hidden until now.
    popup->starts[1]->onClick.Raise();
    EXPECT_TRUE(popup->feedbackObject->ActiveSelf());
    EXPECT_TRUE(popup->starts[1]->transform().GetChild(0)->gameObject().ActiveSelf());
}

TEST_F(PopupTemplatesTest, TheInternetDialogsButtonClosesItOnceTheNetworkIsBack) {
    const Engine::Template* internet = Engine::TemplateLibrary::Find("PopupInternet");
    ASSERT_NE(internet, nullptr);
    Engine::Ref<Game::PopupInternet> popup =
        LFramework::PopupHelper::Create<Game::PopupInternet>(*internet);
    StepSeconds(0.5f);
    EXPECT_NE(FrameSprite(popup->gameObject()), nullptr);
    Engine::Button* settings = nullptr;
    for (Engine::Button* button : popup->gameObject().GetComponentsInChildren<Engine::Button>()) {
        // The button is picked out by its object name, which therefore has to match the template.
        if (button->gameObject().Name() == "Settings") settings = button;
    }
    ASSERT_NE(settings, nullptr);
    settings->onClick.Raise();  // the world's network is reachable
    StepSeconds(0.5f);
    EXPECT_FALSE(popup);
}

TEST_F(PopupTemplatesTest, TheSettingsDialogsSwitchesShowTheirStateAndReachTheDialog) {
    const Engine::Template* setting = Engine::TemplateLibrary::Find("PopupSetting");
    ASSERT_NE(setting, nullptr);
    Engine::Ref<Game::PopupSetting> popup =
        LFramework::PopupHelper::Create<Game::PopupSetting>(*setting);
    StepSeconds(0.5f);
    EXPECT_NE(FrameSprite(popup->gameObject()), nullptr);
    ASSERT_TRUE(popup->vibrationToggle);
    // The start state is checked first because a single click proves a change only if the switch
    // was on before it.
    EXPECT_TRUE(popup->vibrationToggle->_objToggleOn->ActiveSelf());
    popup->vibrationToggle->PushButton()->onClick.Raise();
    EXPECT_FALSE(Engine::Haptics::Enabled());
    EXPECT_TRUE(popup->vibrationToggle->_objToggleOff->ActiveSelf());
    EXPECT_FALSE(popup->vibrationToggle->_objToggleOn->ActiveSelf());
}

TEST_F(PopupTemplatesTest, TheAgeDialogListsTheAgesAndItsButtonConfirms) {
    const Engine::Template* age = Engine::TemplateLibrary::Find("PopupAge");
    ASSERT_NE(age, nullptr);
    Engine::Ref<Game::PopupAge> popup = LFramework::PopupHelper::Create<Game::PopupAge>(*age);
    StepSeconds(0.5f);
    EXPECT_NE(FrameSprite(popup->gameObject()), nullptr);
    // The count describes the data, while the active views show that the scroller has really laid
    // out rows for it.
    EXPECT_EQ(popup->scroller->NumberOfCells(), 100);
    EXPECT_FALSE(popup->scroller->ActiveCellViews().empty());
    Engine::Button* confirm = nullptr;
    for (Engine::Button* button : popup->gameObject().GetComponentsInChildren<Engine::Button>()) {
        if (button->gameObject().Name() == "Confirm") confirm = button;
    }
    ASSERT_NE(confirm, nullptr);
    // Nothing is scrolled first, so the age the list starts on must be one the dialog accepts.
    confirm->onClick.Raise();
    StepSeconds(0.5f);
    EXPECT_FALSE(popup);
}

}  // namespace
