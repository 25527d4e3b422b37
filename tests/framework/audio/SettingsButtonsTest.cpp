/*
 * Builds the settings switches and a sounding push button on a headless canvas, taps them through
 * the input driver and checks what changed. A tap at the screen centre hits the button, the toggle
 * writes its setting and swaps its two looks, and a subscriber notes the new state. Settings are
 * set and read back in bulk as one small record. The button's sound is judged by what the
 * recording backend received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/ButtonSound.h"
#include "framework/audio/ButtonToggleSettings.h"
#include "framework/audio/LAudioManager.h"
#include "framework/data/LDataSettings.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace LFramework;
using Type = ButtonToggleSettings::Type;

namespace {

// Values are given by position in braces, so the order music, sound, vibration must stay in step
// with the case table and the calls to Set.
struct Switches {
    bool music, sound, vibration;
};

void Set(Switches s) {
    LDataSettings::SetMusicEnabled(s.music);
    LDataSettings::SetSoundEnabled(s.sound);
    LDataSettings::SetVibrationEnabled(s.vibration);
}

Switches Read() {
    return {LDataSettings::MusicEnabled(), LDataSettings::SoundEnabled(),
            LDataSettings::VibrationEnabled()};
}

class SettingsButtonsTest : public Testing::UiTestWorld {
protected:
    SettingsButtonsTest() {
        audio().Install({{Testing::Group(std::string(LAudioManager::Button), 1, 1)}, {}});
        canvas_ = MakeCanvas();
    }
    Engine::AudioSystem& audio() { return world().Service<Engine::AudioSystem>(); }

    // A 200 x 200 push button at the canvas centre, built as a scene builds it.
    Engine::GameObject* MakeButton() {
        Engine::RectTransform* rect = MakeRect("button", canvas_->transform(), {200, 200});
        rect->gameObject().AddComponent<Engine::Image>();
        rect->gameObject().AddComponent<Engine::Button>();
        return &rect->gameObject();
    }
    // A switch whose push button sits on a child, with its two looks.
    ButtonToggleSettings* MakeToggle(Type type) {
        // The batch lives until the function returns, so it spans both adding the toggle and
        // filling in its type, looks and subscriber. Tests examine the looks right after this
        // call, without stepping a frame.
        Engine::World::LifecycleBatch batch(world());
        Engine::RectTransform* root = MakeRect("toggle", canvas_->transform(), {200, 200});
        MakeButton()->transform().SetParent(root, false);
        auto* toggle = root->gameObject().AddComponent<ButtonToggleSettings>();
        toggle->_type = type;
        toggle->_objToggleOn = &MakeRect("on", *root, {10, 10})->gameObject();
        toggle->_objToggleOff = &MakeRect("off", *root, {10, 10})->gameObject();
        // Reports are kept in order of arrival, so a test can compare the whole history and would
        // notice an extra or repeated one.
        toggle->onChange.Subscribe([this](bool on) { changes.push_back(on); });
        return toggle;
    }
    void TapCentre() { input.Tap(ScreenPoint({0, 0})); }
    // Both objects are checked, so a toggle with both looks active, or neither, counts as neither
    // on nor off.
    static bool ShowsOn(const ButtonToggleSettings& t) {
        return t._objToggleOn->ActiveSelf() && !t._objToggleOff->ActiveSelf();
    }
    static bool ShowsOff(const ButtonToggleSettings& t) {
        return !t._objToggleOn->ActiveSelf() && t._objToggleOff->ActiveSelf();
    }

    Engine::Canvas* canvas_;
    std::vector<bool> changes;
};

TEST_F(SettingsButtonsTest, EachSwitchReadsItsSettingAndAudioNeedsBoth) {
    struct Case {
        Type type;
        Switches settings;
        bool on;
    };
    // The settings read music, sound, vibration. Audio is on only when the first two are: {true,
    // false, true} gives off. For the single kinds the other settings hold the opposite value, so
    // reading the wrong one would fail.
    const std::vector<Case> cases = {
        {Type::Audio, {true, true, false}, true},
        {Type::Audio, {true, false, true}, false},
        {Type::Audio, {false, true, true}, false},
        {Type::Music, {true, false, false}, true},
        {Type::Music, {false, true, true}, false},
        {Type::Sound, {false, true, false}, true},
        {Type::Sound, {true, false, true}, false},
        {Type::Vibration, {false, false, true}, true},
        {Type::Vibration, {true, true, false}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        Set(cases[i].settings);
        const ButtonToggleSettings* toggle = MakeToggle(cases[i].type);
        EXPECT_EQ(toggle->IsOn(), cases[i].on) << "case " << i;
        EXPECT_TRUE(cases[i].on ? ShowsOn(*toggle) : ShowsOff(*toggle)) << "case " << i;
        // Each toggle is removed and a frame stepped before the next is built, since they all sit
        // at the same place on the canvas.
        Engine::Destroy(&toggle->gameObject());
        StepFrames(1);
    }
}

TEST_F(SettingsButtonsTest, ClickingTheAudioSwitchWithOnlyMusicOnTurnsBothOn) {
    // Audio counts as off here because sound is off. The tap must set both settings to on;
    // flipping each one separately would leave music off and sound on.
    Set({true, false, true});
    ButtonToggleSettings* toggle = MakeToggle(Type::Audio);
    EXPECT_TRUE(ShowsOff(*toggle));
    TapCentre();
    const Switches now = Read();
    EXPECT_TRUE(now.music && now.sound);
    EXPECT_TRUE(ShowsOn(*toggle));
    TapCentre();
    EXPECT_FALSE(LDataSettings::MusicEnabled() || LDataSettings::SoundEnabled());
    EXPECT_TRUE(ShowsOff(*toggle));
    // Two taps give two reports. Nothing was reported for the state the toggle started with.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(LDataSettings::VibrationEnabled()) << "the other switch is left alone";
}

TEST_F(SettingsButtonsTest, ASingleSwitchFlipsOnlyItsOwnSetting) {
    Set({true, true, true});
    MakeToggle(Type::Vibration);
    TapCentre();
    const Switches now = Read();
    EXPECT_FALSE(now.vibration);
    EXPECT_TRUE(now.music && now.sound);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(SettingsButtonsTest, AButtonWithASoundClicksAudiblyWhileSoundIsOn) {
    Engine::GameObject* button = MakeButton();
    // MakeButton adds no sound of its own; this component supplies the click.
    button->AddComponent<ButtonSound>();
    StepFrames(1);
    TapCentre();
    LDataSettings::SetSoundEnabled(false);
    TapCentre();
    // Two taps but one sound, because the second tap came after sound was switched off.
    EXPECT_EQ(audio().Recorder()->SoundsPlayed(), (std::vector<std::string>{"button"}));
}

}  // namespace
