/*
 * Runs the audio system on the real SDL mixer and checks the result on the mixer's own channels.
 * The fixture opens the backend, hands it to the world's AudioSystem and installs one effect and
 * one playlist; the tests then play through AudioSystem and look at the channels with SDL_mixer
 * calls. Clips are synthesised in the background, so tests that need sound at once wait for that
 * first. Changes of track need both real time, for the mixer to play, and frames, for the game to
 * notice.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/Instruments.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

AudioClip Beep(std::string name, float seconds, float pitch) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.seconds = seconds;
    // Captures by value, because the samples are made later, when the arguments of this function
    // are gone.
    clip.compose = [=](Synth::SynthBuffer& b) {
        Synth::Tone(b, {0, pitch, seconds}, 0.01f, 0.02f);
    };
    return clip;
}

// The real mixer on SDL's dummy audio driver, which plays silently in real time.
class SdlAudioBackendTest : public Testing::TestWorld {
protected:
    void SetUp() override {
        // Has to be set before Open(), since SDL chooses its driver when the audio is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto backend = SdlAudioBackend::Open(error);
        ASSERT_NE(backend, nullptr) << error;
        // Kept because ownership moves to the audio system on the next line, while the tests still
        // ask the backend about its channels.
        backend_ = backend.get();
        audio().SetBackend(std::move(backend));
        SoundBank bank;
        // The effect lasts two seconds, to be still playing when a test looks; the tracks last a
        // tenth of a second, to end quickly.
        bank.groups.push_back({"beep", 1, false, {Beep("beep", 2.0f, 72)}});
        bank.playlists.push_back({"tune", 1, {Beep("a", 0.1f, 60), Beep("b", 0.1f, 64)}});
        audio().Install(std::move(bank));
    }
    AudioSystem& audio() { return world().Service<AudioSystem>(); }
    // Channels below kMusicChannels belong to music and are left out. Mix_Playing also reports a
    // paused channel as playing, so a suspended effect still counts.
    static int PlayingEffects() {
        int playing = 0;
        for (int c = SdlAudioBackend::kMusicChannels; c < SdlAudioBackend::kChannels; ++c) {
            playing += Mix_Playing(c) ? 1 : 0;
        }
        return playing;
    }
    // Steps frames in real time until done(), for up to twenty seconds (a busy machine).
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The mixer plays in real time, so stepping frames without sleeping would not bring
            // the end of a track nearer.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            StepFrames(1);
        }
        return true;
    }
    SdlAudioBackend* backend_ = nullptr;
};

TEST_F(SdlAudioBackendTest, GroupsPlayOnFreeChannelsAndStopTogether) {
    backend_->WaitUntilSynthesised();
    audio().PlaySound("beep");
    audio().PlaySound("beep");
    EXPECT_EQ(PlayingEffects(), 2);
    audio().StopSound("beep");
    EXPECT_EQ(PlayingEffects(), 0);
}

TEST_F(SdlAudioBackendTest, PlaylistMovesOnWhenTheMixerFinishesATrack) {
    backend_->WaitUntilSynthesised();
    PlaylistController& player = audio().Controller();
    player.Start("tune");
    const int channel = backend_->ChannelOf(AudioSystem::kDefaultController);
    ASSERT_GE(channel, 0);
    ASSERT_LT(channel, SdlAudioBackend::kMusicChannels);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_TRUE(StepUntil([&] { return player.TrackIndex() == 1; }));
    // After the last of the two tracks the playlist goes round to the first.
    EXPECT_TRUE(StepUntil([&] { return player.TrackIndex() == 0; }));
}

TEST_F(SdlAudioBackendTest, SuspensionKeepsWhatTheGamePausedPaused) {
    backend_->WaitUntilSynthesised();
    PlaylistController& player = audio().Controller();
    player.Start("tune");
    const int channel = backend_->ChannelOf(AudioSystem::kDefaultController);
    audio().PlaySound("beep");
    player.Pause();
    world().SetApplicationPaused(true);
    // The effect is paused and not stopped, so it still counts as playing.
    EXPECT_EQ(PlayingEffects(), 1);
    for (int c = 0; c < SdlAudioBackend::kChannels; ++c) {
        if (Mix_Playing(c)) {
            EXPECT_TRUE(Mix_Paused(c)) << "channel " << c;
        }
    }
    audio().PlaySound("beep");  // not heard while in the background
    EXPECT_EQ(PlayingEffects(), 1);
    world().SetApplicationPaused(false);
    // The game paused the music before the suspension, so coming back must not start it; only
    // Resume() below does.
    EXPECT_TRUE(Mix_Paused(channel));
    int resumedEffects = 0;
    for (int c = SdlAudioBackend::kMusicChannels; c < SdlAudioBackend::kChannels; ++c) {
        resumedEffects += Mix_Playing(c) && !Mix_Paused(c) ? 1 : 0;
    }
    // The beep from before the suspension goes on. The one asked for in the background was dropped
    // and not saved up, or there would be two.
    EXPECT_EQ(resumedEffects, 1);
    player.Resume();
    EXPECT_FALSE(Mix_Paused(channel));
}

TEST_F(SdlAudioBackendTest, TheWorldCanGoWhileClipsAreStillBeingMade) {
    SoundBank more;
    // Eight clips of three seconds give the workers enough to do to be still busy when the test
    // ends.
    for (int i = 0; i < 8; ++i) {
        more.groups.push_back(
            {"long" + std::to_string(i), 1, false, {Beep("long", 3.0f, 60.0f + i)}});
    }
    audio().Install(std::move(more));
    // The fixture's world is destroyed now, with the workers busy on these clips.
}

TEST_F(SdlAudioBackendTest, AMusicTrackStartsOnceItsSamplesAreReady) {
    SoundBank slow;
    slow.playlists.push_back({"slow", 1, {Beep("slow", 4.0f, 55)}});
    audio().Install(std::move(slow));
    // Started without waiting for the synthesis. The controller has its channel at once, and the
    // sound follows in a later frame.
    audio().Controller().Start("slow");
    const int channel = backend_->ChannelOf(AudioSystem::kDefaultController);
    EXPECT_TRUE(StepUntil([&] { return Mix_Playing(channel) != 0; }));
}

}  // namespace
