// The settings dialog: the music switch starts or pauses the music at once, and the
// vibration switch sets whether the game may buzz.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Haptics.h"
#include "framework/audio/LAudioManager.h"
#include "framework/popups/PopupHelper.h"
#include "game/popups/PopupSetting.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/framework/popups/PopupTestWorld.h"

using Engine::PlaylistState;
using LFramework::ButtonToggleSettings;

namespace {

// Opens a settings dialog with two real toggle buttons and checks the services they control, not
// the dialog's own fields. A click is raised on a toggle's button and travels through the toggle
// and the dialog to the playlist controller or the haptics switch. The fixture installs one
// playlist beforehand, so there is music to pause. Results are read straight after each click with
// no frame stepped, so the effect must be immediate.
class PopupSettingTest : public Testing::PopupTestWorld {
protected:
    PopupSettingTest() {
        // No sound groups are installed, just the "default" playlist that the music test plays by
        // name.
        world().Service<Engine::AudioSystem>().Install({{}, {Testing::Tracks("default", {30})}});
    }

    static ButtonToggleSettings* Toggle(Engine::GameObject& parent, const std::string& name,
                                        ButtonToggleSettings::Type type) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent.transform());
        // The button is added before the toggle on the same object, so it's already there when the
        // toggle is created.
        go->AddComponent<Engine::Button>();
        auto* toggle = go->AddComponent<ButtonToggleSettings>();
        // The type is set after the component is added but before any frame runs, so it can't be
        // relied on while the toggle is being created.
        toggle->_type = type;
        return toggle;
    }

    Engine::Ref<Game::PopupSetting> Open() {
        const Engine::Template setting{
            "PopupSetting", [] {
                auto* behaviour = BuildPanel<LFramework::PopupBehaviour>("PopupSetting", {});
                auto& go = behaviour->gameObject();
                auto* popup = go.AddComponent<Game::PopupSetting>();
                popup->popupBehaviour = behaviour;
                popup->musicToggle = Toggle(go, "Music", ButtonToggleSettings::Type::Music);
                popup->vibrationToggle =
                    Toggle(go, "Vibration", ButtonToggleSettings::Type::Vibration);
                return &go;
            }};
        Engine::Ref<Game::PopupSetting> popup =
            LFramework::PopupHelper::Create<Game::PopupSetting>(setting);
        // Two frames let the dialog and its toggles start up before a test clicks them.
        StepFrames(2);
        return popup;
    }

    static void Click(ButtonToggleSettings& toggle) { toggle.PushButton()->onClick.Raise(); }
    Engine::PlaylistController& music() {
        return world().Service<Engine::AudioSystem>().Controller();
    }
};

TEST_F(PopupSettingTest, TheMusicSwitchPausesAndRestartsTheMusic) {
    Engine::Ref<Game::PopupSetting> popup = Open();
    // Playing first gives the switch something to act on: the first click has to pause this music
    // and the second has to bring it back.
    LFramework::LAudioManager::PlayMusic("default");
    Click(*popup->musicToggle);
    EXPECT_EQ(music().State(), PlaylistState::Paused);
    Click(*popup->musicToggle);
    EXPECT_EQ(music().State(), PlaylistState::Playing);
    // The state alone would also pass with another playlist running, so the name is checked too.
    EXPECT_EQ(music().PlaylistName(), "default");
}

TEST_F(PopupSettingTest, TheVibrationSwitchSetsTheHapticsSwitch) {
    Engine::Ref<Game::PopupSetting> popup = Open();
    // Confirms the starting state. If haptics began switched off, the first click would turn them
    // on and both later checks would mislead.
    ASSERT_TRUE(Engine::Haptics::Enabled());
    Click(*popup->vibrationToggle);
    EXPECT_FALSE(Engine::Haptics::Enabled());
    // The second click also leaves haptics as they were found.
    Click(*popup->vibrationToggle);
    EXPECT_TRUE(Engine::Haptics::Enabled());
}

}  // namespace
