/*
 * Runs audio sources through simulated time and judges them from two sides: what the source says
 * of itself, such as IsPlaying, and the list of calls that reached the recording backend.
 * MakeSource gives a source a silent clip named "theme", so the recorder can be asked for counts
 * under that name. Many expectations read the newest recorded call, so they have to stand right
 * after the action they check, before another call covers it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class AudioSourceTest : public Testing::TestWorld {
protected:
    RecordingAudioBackend& recorder() { return *world().Service<AudioSystem>().Recorder(); }
    AudioSource* MakeSource(float seconds, bool loop = false) {
        auto* source = GameObject::Create("player")->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<const AudioClip>(Testing::SilentClip("theme", seconds)));
        source->SetLoop(loop);
        return source;
    }
    // Needs at least one recorded call, because back() on an empty list is undefined.
    const AudioCall& Last() { return recorder().Calls().back(); }
};

TEST_F(AudioSourceTest, PlaysItsClipUntilItEndsOrLoopsUntilStopped) {
    AudioSource* once = MakeSource(0.5f);
    AudioSource* looping = MakeSource(0.5f, true);
    once->Play();
    looping->Play();
    EXPECT_EQ(recorder().Count(AudioCallKind::PlayVoice, "theme"), 2);
    EXPECT_TRUE(Last().loops);
    // 0.45 s stays short of the 0.5 s clip and the next step reaches 0.55 s, so the test leaves a
    // margin on both sides of the end.
    StepSeconds(0.45f);
    EXPECT_TRUE(once->IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(once->IsPlaying()) << "played to its end";
    // Two more seconds are four further lengths of the looping clip, which must still play.
    StepSeconds(2);
    EXPECT_TRUE(looping->IsPlaying());
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_EQ(recorder().Count(AudioCallKind::StopVoice, "theme"), 1);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoice) {
    AudioSource* source = MakeSource(5);
    source->SetMute(true);
    source->Play();
    EXPECT_EQ(Last().kind, AudioCallKind::PlayVoice);
    EXPECT_EQ(Last().volume, 0) << "a muted source starts silent";
    source->SetVolume(0.3f);
    EXPECT_EQ(Last().kind, AudioCallKind::SetVoiceVolume);
    // The new volume does cause a backend call, but while muted the value sent stays 0.
    EXPECT_EQ(Last().volume, 0);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f) << "muting keeps the volume";
    source->SetMute(false);
    EXPECT_FLOAT_EQ(Last().volume, 0.3f);
    source->SetVolume(2);
    // A volume of 2 reaches the voice as 1, the top of the range.
    EXPECT_EQ(Last().volume, 1);
}

TEST_F(AudioSourceTest, PlayReplacesTheVoiceAndAnInactiveSourceFallsSilent) {
    AudioSource* source = MakeSource(5);
    source->Play();
    const int first = Last().index;
    source->Play();
    // The three calls are play, stop, play: the second Play ends the old voice before it starts
    // its own.
    ASSERT_EQ(recorder().Calls().size(), 3u);
    EXPECT_EQ(recorder().Calls()[1].kind, AudioCallKind::StopVoice);
    EXPECT_EQ(recorder().Calls()[1].index, first);
    EXPECT_NE(Last().index, first);

    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Last().kind, AudioCallKind::StopVoice);
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "an inactive source plays nothing";
    // Still the two plays from before the deactivation, so the last Play never reached the
    // backend.
    EXPECT_EQ(recorder().Count(AudioCallKind::PlayVoice, "theme"), 2);
}

TEST_F(AudioSourceTest, TheBackgroundHoldsAVoiceWhereItIs) {
    AudioSource* source = MakeSource(0.5f);
    source->Play();
    world().SetApplicationPaused(true);
    // Four times the clip's length passes in the background without using up any of it; the 0.55 s
    // after the return then do.
    StepSeconds(2);
    EXPECT_TRUE(source->IsPlaying());
    world().SetApplicationPaused(false);
    StepSeconds(0.55f);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
