/*
 * Checks that an AudioSource keeps a mixer channel to itself while it plays and gives it up
 * afterwards. Both tests make a voice and a group sound use the same channel one after the other,
 * since a stale owner would then show: stopping one would silence the other. Volume, mute and
 * playing state are read back from SDL_mixer itself.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/Instruments.h"
#include "engine/core/GameObject.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

std::shared_ptr<const AudioClip> Beep(std::string name, float seconds) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.seconds = seconds;
    // Captures the length by value, because the tone may be made after this function has returned.
    clip.compose = [=](Synth::SynthBuffer& b) { Synth::Tone(b, {0, 69, seconds}, 0.01f, 0.02f); };
    return std::make_shared<const AudioClip>(std::move(clip));
}

// Audio sources on the real mixer, on SDL's dummy driver (silent, in real time).
class SdlAudioVoiceTest : public Testing::TestWorld {
protected:
    void SetUp() override {
        // SDL reads the variable when the audio is opened, so it is set before Open().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto backend = SdlAudioBackend::Open(error);
        ASSERT_NE(backend, nullptr) << error;
        audio().SetBackend(std::move(backend));
        audio().Install({{{"beep", 1, false, {*Beep("beep", 2)}}}, {}});
    }
    AudioSystem& audio() { return world().Service<AudioSystem>(); }
    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip) {
        auto* source = GameObject::Create("player")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // The one effect channel playing, or -1.
    static int PlayingChannel() {
        int found = -1;
        for (int c = SdlAudioBackend::kMusicChannels; c < SdlAudioBackend::kChannels; ++c) {
            if (Mix_Playing(c)) found = found < 0 ? c : -2;
        }
        return found;
    }
};

// The group leaves its channel and the voice takes it over. If the group still counted the channel
// as its own, the second StopSound() would silence the voice.
TEST_F(SdlAudioVoiceTest, AVoiceOwnsItsChannelAndNoGroupStopsIt) {
    // The first free channel carries a group's sound first, then the voice.
    audio().PlaySound("beep");
    const int groupChannel = PlayingChannel();
    audio().StopSound("beep");
    AudioSource* source = MakeSource(Beep("theme", 2));
    source->Play();
    const int channel = PlayingChannel();
    ASSERT_EQ(channel, groupChannel);
    audio().StopSound("beep");
    EXPECT_TRUE(source->IsPlaying());
    source->SetVolume(0.5f);
    // A volume of -1 asks for the current setting without changing it. Half of the mixer's full
    // 128 is 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    source->SetMute(true);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    source->Stop();
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(SdlAudioVoiceTest, AVoiceEndsWhenTheMixerHasPlayedItAndItsChannelGoesToOthers) {
    AudioSource* source = MakeSource(Beep("tick", 0.05f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // No frames are stepped in this loop, so the voice has to learn of its end from the mixer
    // alone. The limit of two seconds is ample for a clip of 0.05 s.
    while (source->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(source->IsPlaying());
    audio().PlaySound("beep");  // on the channel the voice had
    // The channel is busy again, but with the group's sound: an ended voice must not take that for
    // its own.
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();
    EXPECT_GE(PlayingChannel(), 0) << "stopping an ended voice leaves the new sound";
}

}  // namespace
