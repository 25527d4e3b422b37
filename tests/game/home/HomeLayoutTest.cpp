// The home screen with the banner ad up, as it is from the moment the screen is uncovered:
// nothing that takes a tap lies under the banner, on any map or in any dialog the home
// screen opens, and the design buttons answer taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TemplateLibrary.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/popups/PopupHelper.h"
#include "game/home/DesignButton.h"
#include "game/popups/PopupAgeTemplate.h"
#include "game/popups/PopupCollectionTemplate.h"
#include "game/popups/PopupGPDRCCPATemplate.h"
#include "game/popups/PopupInternetTemplate.h"
#include "game/popups/PopupMascotTemplate.h"
#include "game/popups/PopupMessageTemplates.h"
#include "game/popups/PopupRateTemplate.h"
#include "game/popups/PopupSettingTemplate.h"
#include "game/scenes/ingame/FreeDesignPopups.h"
#include "tests/game/home/HomeScene.h"
#include "tests/support/ScreenLayout.h"

namespace {

using Testing::ScreenBox;

class HomeLayoutTest : public Testing::HomeSceneTest {
protected:
    HomeLayoutTest() {
        PassGuidedDesign();
        OpenHome();
        banner = Testing::ShowBanner(world());
        StepFrames(2);
    }

    // Returns the names of what takes taps.
    std::vector<std::string> ExpectClearOfBanner() {
        std::vector<std::string> names;
        for (const Testing::Tappable& tappable :
             Testing::TappablesOnScreen(kWidth, kHeight, Engine::Camera::Main())) {
            names.push_back(tappable.name);
            EXPECT_FALSE(tappable.box.Overlaps(banner))
                << tappable << " lies under the banner at " << banner;
        }
        return names;
    }

    ScreenBox banner{};
};

TEST_F(HomeLayoutTest, NothingThatTakesATapLiesUnderTheBannerOnAnyMap) {
    {
        SCOPED_TRACE("the centre map");
        const std::vector<std::string> names = ExpectClearOfBanner();
        for (const char* control : {"ButtonSetting", "ButtonLevel", "ButtonFreeDesign",
                                    "ButtonCollection", "HomeLevel"}) {
            EXPECT_NE(std::find(names.begin(), names.end(), control), names.end())
                << control << " takes no tap";
        }
    }
    for (int map = 0; map < 5; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        float seconds = 0;
        Scroller().MoveToRealIndex(map, seconds);
        StepSeconds(seconds + 1);
        ExpectClearOfBanner();
    }
}

TEST_F(HomeLayoutTest, NoDialogOfTheHomeScreenPutsAControlUnderTheBanner) {
    constexpr std::string_view kDialogs[] = {
        Game::kPopupSettingTemplateName,    Game::kPopupConfirmTemplateName,
        Game::kPopupMessageTemplateName,    Game::kPopupInternetTemplateName,
        Game::kPopupFreeDesignTemplateName, Game::kPopupRateTemplateName,
        Game::kPopupAgeTemplateName,        Game::kPopupGPDRCCPATemplateName};
    for (std::string_view name : kDialogs) {
        SCOPED_TRACE(std::string(name));
        const Engine::Template* dialog = Engine::TemplateLibrary::Find(name);
        ASSERT_NE(dialog, nullptr);
        LFramework::PopupBehaviour* popup = LFramework::PopupHelper::Create(*dialog);
        ASSERT_NE(popup, nullptr);
        StepSeconds(1);
        ExpectClearOfBanner();
        popup->ForceClose();
        StepSeconds(1);
        ASSERT_EQ(LFramework::PopupBehaviour::PopupCount(), 0);
    }
}

// The design buttons stand on the map above the banner: a tap on the free-design button
// opens the hand-or-foot dialog, one on the level button opens the level.
TEST_F(HomeLayoutTest, TheDesignButtonsAnswerTapsWhileTheBannerIsUp) {
    auto* design = Engine::FindObjectOfType<Game::DesignButton>();
    ASSERT_NE(design, nullptr);
    input.Tap(ScreenOf(*design->freeButton));
    StepSeconds(1);
    EXPECT_EQ(LFramework::PopupBehaviour::PopupCount(), 1) << "the hand-or-foot dialog";
    LFramework::PopupBehaviour::PopupStack().back()->ForceClose();
    StepSeconds(1);
    input.Tap(ScreenOf(*design->levelButton));
    StepSeconds(3);
    EXPECT_TRUE(LevelOpened());
}

}  // namespace
