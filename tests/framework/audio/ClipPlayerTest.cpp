/*
 * Exercises the pool of clip players owned by AudioManager: which player a new clip gets, how the
 * music and sound switches mute it, and how fades end. Clips are silent ones made to a chosen
 * length, and time moves forward only when a test steps it. Pool order matters throughout, since a
 * play takes the first idle player and a finished one goes back to the end. Muting is checked both
 * on the player's source and in the volume that reaches the recording backend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/LDataSettings.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

AudioConfig Config(AudioType type, float seconds) {
    return {std::make_shared<const Engine::AudioClip>(Testing::SilentClip("clip", seconds)), type};
}

class ClipPlayerTest : public Testing::TestWorld {
protected:
    ClipPlayerTest() {
        // The scene can be empty; it exists so that a test can load scene 0 and see what outlives
        // the change.
        world().scenes().Register(0, "Home", [](Engine::Scene&) {});
    }
    Engine::RecordingAudioBackend& recorder() {
        return *world().Service<Engine::AudioSystem>().Recorder();
    }
    // Gives a snapshot in the pool's present order. The order shifts as players finish, so a test
    // that needs fixed identities keeps one early copy.
    static std::vector<AudioScript*> Players() {
        std::vector<AudioScript*> players;
        for (const auto& p : AudioManager::SafeInstance()->Pool().Items())
            players.push_back(p.Get());
        return players;
    }
};

TEST_F(ClipPlayerTest, TheManagerKeepsFiveIdlePlayersUnderItsObjectAcrossScenes) {
    AudioManager* manager = AudioManager::SafeInstance();
    EXPECT_EQ(manager->gameObject().Name(), "LFramework.AudioManager (Singleton)");
    ASSERT_EQ(Players().size(), 5u);
    for (AudioScript* player : Players()) {
        EXPECT_EQ(player->transform().Parent(), &manager->transform());
        EXPECT_FALSE(player->gameObject().ActiveSelf());
    }
    world().scenes().LoadScene(0);
    StepFrames(1);
    EXPECT_EQ(AudioManager::SafeInstance(), manager);
    EXPECT_EQ(Players().size(), 5u);
}

TEST_F(ClipPlayerTest, PlayTakesAnIdlePlayerAndThePoolGrowsOnlyWhenAllAreBusy) {
    AudioManager* manager = AudioManager::SafeInstance();
    // Taken while all five are idle, so the indexes below refer to this starting order and not to
    // the pool's later one.
    const std::vector<AudioScript*> first = Players();
    AudioScript* shortOne = manager->Play(Config(AudioType::Sound, 0.1f), false);
    EXPECT_EQ(shortOne, first[0]);
    EXPECT_TRUE(shortOne->gameObject().ActiveSelf());
    EXPECT_EQ(manager->Play(Config(AudioType::Sound, 5), false), first[1]);
    // The 0.1 second clip ends within this step and its player moves behind the other four. The
    // next plays therefore take players 2, 3 and 4 before player 0 comes round again, and the one
    // after that has to add a sixth.
    StepSeconds(0.2f);
    EXPECT_EQ(manager->Play(Config(AudioType::Sound, 5), false), first[2])
        << "a finished player waits at the end of the list";
    EXPECT_EQ(manager->Play(Config(AudioType::Music, 5), true), first[3]);
    EXPECT_EQ(manager->Play(Config(AudioType::Sound, 5), false), first[4]);
    EXPECT_EQ(manager->Play(Config(AudioType::Sound, 5), false), first[0]);
    AudioScript* grown = manager->Play(Config(AudioType::Sound, 5), false);
    EXPECT_EQ(Players().size(), 6u);
    EXPECT_EQ(std::count(first.begin(), first.end(), grown), 0);
    EXPECT_TRUE(grown->IsPlaying());
}

TEST_F(ClipPlayerTest, EachPlayerIsMutedByTheSwitchOfItsKindAsTheSwitchesChange) {
    AudioManager* manager = AudioManager::SafeInstance();
    LDataSettings::SetMusicEnabled(false);
    AudioScript* music = manager->Play(Config(AudioType::Music, 30), true);
    AudioScript* effect = manager->Play(Config(AudioType::Sound, 30), false);
    EXPECT_TRUE(music->Source().Mute());
    EXPECT_FALSE(effect->Source().Mute());
    // The first recorded call is the start of the music, already at volume 0, so no audible moment
    // comes before the mute.
    EXPECT_EQ(recorder().Calls()[0].volume, 0) << "muted from its first sample";

    LDataSettings::SetSoundEnabled(false);
    EXPECT_TRUE(effect->Source().Mute()) << "a playing clip falls silent";
    EXPECT_EQ(recorder().Calls().back().kind, Engine::AudioCallKind::SetVoiceVolume);
    EXPECT_EQ(recorder().Calls().back().volume, 0);
    LDataSettings::SetMusicEnabled(true);
    EXPECT_FALSE(music->Source().Mute());
    EXPECT_TRUE(effect->Source().Mute());
    EXPECT_TRUE(music->IsPlaying() && effect->IsPlaying());
}

TEST_F(ClipPlayerTest, FadesRunOnRealTimeAndAFadeOutStopsThePlayer) {
    AudioManager* manager = AudioManager::SafeInstance();
    // With game time standing still, a fade can advance only if it is driven by real time.
    Engine::Time::SetTimeScale(0);
    AudioScript* player = manager->PlayFadeIn(Config(AudioType::Music, 30), 1, true);
    EXPECT_EQ(player->Source().Volume(), 0);
    StepSeconds(0.5f);
    // Half of a one-second fade has passed. The wide bounds prove that it is under way without
    // fixing the shape of its curve.
    EXPECT_GT(player->Source().Volume(), 0.2f);
    EXPECT_LT(player->Source().Volume(), 0.95f);
    StepSeconds(0.6f);
    EXPECT_EQ(player->Source().Volume(), 1);

    player->FadeOut(0.5f);
    StepSeconds(0.25f);
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(0.3f);
    EXPECT_EQ(player->Source().Volume(), 0);
    EXPECT_FALSE(player->IsPlaying());

    player->FadeOut(0.5f);
    player->Play(Config(AudioType::Sound, 30), false);
    // One second is twice the length of the fade, so a fade that survived the new play would have
    // silenced and stopped the player by now.
    StepSeconds(1);
    EXPECT_EQ(player->Source().Volume(), 1) << "a new play stops the running fade";
    EXPECT_TRUE(player->IsPlaying());
}

}  // namespace
