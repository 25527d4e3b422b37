/*
 * Plays sounds and music through the static calls of LAudioManager and checks the outcome on the
 * audio service, with the switches of LDataSettings turned on and off in between. Sound effects
 * are checked in the list of calls kept by the recording backend, music in the state of the
 * playlist controllers. The fixture's own small bank is enough for these tests. The last test uses
 * no world at all and looks up the names held by LAudioManager in the bank the game itself builds,
 * so a renamed or forgotten sound shows up there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lib/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "framework/audio/LAudioManager.h"
#include "framework/data/LDataSettings.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;
using Engine::AudioCallKind;
using Engine::PlaylistState;

namespace {

class AudioSwitchesTest : public Testing::TestWorld {
protected:
    // GoogleTest builds a new fixture for each test, so each body starts with this bank freshly
    // installed: one sound group under the button's name and one playlist called "default".
    AudioSwitchesTest() {
        audio().Install({{Testing::Group(std::string(LAudioManager::Button), 1, 1)},
                         {Testing::Tracks("default", {30})}});
    }
    Engine::AudioSystem& audio() { return world().Service<Engine::AudioSystem>(); }
    Engine::RecordingAudioBackend& recorder() { return *audio().Recorder(); }
    Engine::PlaylistController& music() { return audio().Controller(); }
};

TEST_F(AudioSwitchesTest, TheSoundSwitchDecidesEachEffectButNeverAStop) {
    LAudioManager::playSound(LAudioManager::Button);
    LDataSettings::SetSoundEnabled(false);
    LAudioManager::playSound(LAudioManager::Button);
    LAudioManager::StopSound(LAudioManager::Button);
    LDataSettings::SetSoundEnabled(true);
    LAudioManager::playSound(LAudioManager::Button);
    // Three plays were asked for and the middle one fell while sound was off, so two are recorded.
    // The switch is consulted at each call, and the refused play is not made up for when sound
    // comes back on.
    EXPECT_EQ(recorder().SoundsPlayed(), (std::vector<std::string>{"button", "button"}));
    // The stop was sent while sound was off and must still reach the backend, or a sound begun
    // earlier could not be cut short.
    EXPECT_EQ(recorder().Count(AudioCallKind::StopSound, "button"), 1);
    EXPECT_FLOAT_EQ(recorder().Calls().front().volume, 1) << "full volume";
}

TEST_F(AudioSwitchesTest, WithMusicOffNothingStartsOrResumesButPauseAllStillPauses) {
    LAudioManager::PlayMusic("default");
    EXPECT_EQ(music().State(), PlaylistState::Playing);
    EXPECT_EQ(music().PlaylistName(), "default");

    LDataSettings::SetMusicEnabled(false);
    EXPECT_EQ(music().State(), PlaylistState::Playing) << "switching off does not stop it here";
    // A second controller is needed to see the refusal, because the default one is already playing
    // and would look the same either way.
    LAudioManager::PlayMusic("default", "Second");
    EXPECT_EQ(audio().Controller("Second").State(), PlaylistState::Stopped);
    // Naming a controller makes the pause obey the music switch, so this call changes nothing. The
    // form without a name, used next, pauses even with music off.
    LAudioManager::PauseMusic(Engine::AudioSystem::kDefaultController);
    EXPECT_EQ(music().State(), PlaylistState::Playing);
    LAudioManager::PauseMusic();
    EXPECT_EQ(music().State(), PlaylistState::Paused);
    LAudioManager::ResumeMusic();
    // Still paused from the step before, which shows that resuming is refused while music is off.
    // The same call succeeds below once the switch is back on.
    EXPECT_EQ(music().State(), PlaylistState::Paused);

    LDataSettings::SetMusicEnabled(true);
    LAudioManager::ResumeMusic();
    EXPECT_EQ(music().State(), PlaylistState::Playing);
    LAudioManager::PauseMusic(Engine::AudioSystem::kDefaultController);
    EXPECT_EQ(music().State(), PlaylistState::Paused);
    LAudioManager::PlayMusic("default", "Second");
    EXPECT_EQ(audio().Controller("Second").State(), PlaylistState::Playing);
    LAudioManager::StopAllMusic();
    EXPECT_EQ(music().State(), PlaylistState::Stopped);
    EXPECT_EQ(audio().Controller("Second").State(), PlaylistState::Stopped);
}

TEST_F(AudioSwitchesTest, BoardLandingsCountUpToTheSixthSound) {
    // Items 1 to 6 have a sound each and later ones reuse the sixth: item 5 gives board_fly_5,
    // while item 8 gives board_fly_6.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "board_fly_1"}, {5, "board_fly_5"}, {6, "board_fly_6"}, {8, "board_fly_6"}};
    for (const auto& [item, sound] : cases) {
        EXPECT_EQ(LAudioManager::BoardFlySound(item), sound) << "item " << item;
    }
}

TEST(SoundNameTableTest, EveryNameTheGamePlaysHasASound) {
    const Engine::SoundBank bank = Game::App::GameSoundBank();
    const auto has = [&](std::string_view name) {
        for (const Engine::SoundGroup& g : bank.groups) {
            if (g.name == name) return true;
        }
        return false;
    };
    using L = LAudioManager;
    for (std::string_view name : {L::button_select,
                                  L::Button,
                                  L::camera,
                                  L::finish_all,
                                  L::finish_one,
                                  L::select,
                                  L::select_item,
                                  L::tap_kitty,
                                  L::wrong,
                                  L::bubble_effect,
                                  L::draw_nail,
                                  L::popup_hide,
                                  L::popup_show,
                                  L::slider_down,
                                  L::slider_up,
                                  L::move,
                                  L::fly,
                                  L::gift_shake,
                                  L::move_01,
                                  L::open_popup_gift,
                                  L::spawn_fly_item,
                                  L::spawn_fly_item2,
                                  L::ui_menu_button_confirm_02,
                                  L::nail_in,
                                  L::nail_out,
                                  L::level_start,
                                  L::finish_level,
                                  L::slider,
                                  L::close_loading,
                                  L::yoohoo}) {
        EXPECT_TRUE(has(name)) << name;
    }
    // These names are put together from a prefix and a digit, so the three possible results are
    // looked up one by one.
    for (int digit = 0; digit <= 2; ++digit) {
        EXPECT_TRUE(has(std::string(L::correct) + std::to_string(digit))) << digit;
    }
    for (int item = 1; item <= L::kBoardFlyCount; ++item) {
        EXPECT_TRUE(has(L::BoardFlySound(item))) << item;
    }
    // The size is asserted, not just expected, because the next check indexes the first playlist.
    ASSERT_EQ(bank.playlists.size(), 1u);
    EXPECT_EQ(bank.playlists[0].name, "default");
}

}  // namespace
