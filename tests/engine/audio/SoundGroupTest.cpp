/*
 * Plays, stops and installs sound groups through the audio system and reads the outcome from its
 * recording backend. The fixture installs "button", with one variation at half volume, and
 * "sparkle", with three at full volume. Both stay installed for the whole test, and the duplicate
 * checks rely on that.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class SoundGroupTest : public Testing::TestWorld {
protected:
    SoundGroupTest() {
        audio().Install({{Testing::Group("button", 0.5f, 1), Testing::Group("sparkle", 1, 3)}, {}});
    }
    AudioSystem& audio() { return world().Service<AudioSystem>(); }
    RecordingAudioBackend& recorder() { return *audio().Recorder(); }
};

TEST_F(SoundGroupTest, PlayOnceIsRecordedWithFrameVolumeAndClip) {
    StepFrames(3);
    audio().PlaySound("button", 0.8f);
    ASSERT_EQ(recorder().Calls().size(), 1u);
    const AudioCall& call = recorder().Calls()[0];
    EXPECT_EQ(call.kind, AudioCallKind::PlaySound);
    EXPECT_EQ(call.frame, 3);
    EXPECT_EQ(call.name, "button");
    EXPECT_EQ(call.clip, "button/0");
    EXPECT_FLOAT_EQ(call.volume, 0.4f);  // the group's half times the call's 0.8
    EXPECT_FALSE(call.loops);
}

TEST_F(SoundGroupTest, VariationsNeverRepeatBackToBackAndAllGetPlayed) {
    // A fixed seed makes the picks the same on every run, so the check that all three variations
    // turn up cannot fail by chance.
    Random::InitState(7);
    std::set<int> used;
    // -1 is no variation's index, so the first play is free to pick any of them.
    int previous = -1;
    for (int i = 0; i < 60; ++i) {
        audio().PlaySound("sparkle");
        const int variation = recorder().Calls().back().index;
        EXPECT_NE(variation, previous) << "play " << i;
        previous = variation;
        used.insert(variation);
    }
    EXPECT_EQ(used, (std::set<int>{0, 1, 2}));
}

TEST_F(SoundGroupTest, StopGroupReachesTheBackendEvenWhenNothingPlays) {
    audio().StopSound("button");
    EXPECT_EQ(recorder().Count(AudioCallKind::StopSound, "button"), 1);
}

TEST_F(SoundGroupTest, UnknownGroupPlaysNothingAndWarns) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local warnings list, so the previous sink has to be put
    // back before this test returns.
    auto previous = Log::SetSink([&](LogKind kind, std::string_view line) {
        if (kind == LogKind::Warning) warnings.emplace_back(line);
    });
    audio().PlaySound("nope");
    Log::SetSink(previous);
    EXPECT_TRUE(recorder().Calls().empty());
    ASSERT_EQ(warnings.size(), 1u);
    // The warning has to name the group in quotes, so that a reader of the log can find the wrong
    // call.
    EXPECT_NE(warnings[0].find("'nope'"), std::string::npos);
}

TEST_F(SoundGroupTest, InstallRejectsDuplicatesAndEmptyEntries) {
    // The fixture already installed "button", so even a bank with no repeat inside it is refused.
    EXPECT_THROW(audio().Install({{Testing::Group("button", 1, 1)}, {}}), std::invalid_argument);
    EXPECT_THROW(audio().Install({{Testing::Group("empty", 1, 0)}, {}}), std::invalid_argument);
    EXPECT_THROW(audio().Install({{}, {Testing::Tracks("silence", {})}}), std::invalid_argument);
    // A rejected bank installs nothing of itself.
    EXPECT_THROW(
        audio().Install({{Testing::Group("fresh", 1, 1), Testing::Group("button", 1, 1)}, {}}),
        std::invalid_argument);
    // "fresh" is valid and stands before the duplicate, so an install that added groups while
    // still checking them would leave it behind.
    EXPECT_EQ(audio().FindSoundGroup("fresh"), nullptr);
}

TEST_F(SoundGroupTest, NewBackendLearnsEveryInstalledClip) {
    // The bank was installed in the constructor, before this backend existed, so the system has to
    // hand its clips on to the newcomer.
    audio().SetBackend(std::make_unique<RecordingAudioBackend>());
    audio().PlaySound("button");
    EXPECT_EQ(audio().Recorder()->Calls().at(0).clip, "button/0");
}

TEST_F(SoundGroupTest, ApplicationPauseSuspendsTheBackend) {
    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    ASSERT_EQ(recorder().Calls().size(), 2u);
    EXPECT_EQ(recorder().Calls()[0].kind, AudioCallKind::Suspend);
    EXPECT_EQ(recorder().Calls()[1].kind, AudioCallKind::Unsuspend);
}

}  // namespace
