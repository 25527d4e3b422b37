/*
 * Plays short playlists frame by frame and checks which track starts on which frame, and which
 * calls a controller sends to the recording backend. The fixture installs two playlists: "two",
 * whose tracks last 30 and 15 frames, and "loop", with a single track of one second at half
 * volume. Most timing expectations count frames exactly, so a change of the frame step or of these
 * lengths moves them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class PlaylistControllerTest : public Testing::TestWorld {
protected:
    PlaylistControllerTest() {
        Playlist looped = Testing::Tracks("loop", {1.0f});
        looped.volume = 0.5f;
        // The first list of the bank, its sound groups, stays empty; these tests need playlists
        // alone.
        audio().Install({{}, {Testing::Tracks("two", {0.5f, 0.25f}), looped}});
    }
    AudioSystem& audio() { return world().Service<AudioSystem>(); }
    RecordingAudioBackend& recorder() { return *audio().Recorder(); }
    PlaylistController& player() { return audio().Controller(); }

    // (frame, clip) of every track start so far.
    std::vector<std::pair<int, std::string>> TrackStarts() {
        std::vector<std::pair<int, std::string>> starts;
        for (const AudioCall& c : recorder().Calls()) {
            if (c.kind == AudioCallKind::PlayTrack) starts.emplace_back(c.frame, c.clip);
        }
        return starts;
    }
};

using Starts = std::vector<std::pair<int, std::string>>;

TEST_F(PlaylistControllerTest, PlaysTracksInTurnAndStartsOver) {
    ASSERT_TRUE(player().Start("two"));
    EXPECT_EQ(player().State(), PlaylistState::Playing);
    // The 75 frames cover one full round of 45 and the first track again, so the second start of
    // "two/1" falls on the last frame stepped.
    StepFrames(30 + 15 + 30);
    // 0.5 s is 30 frames of 1/60 s, then 0.25 s is 15 more.
    EXPECT_EQ(TrackStarts(), (Starts{{0, "two/0"}, {30, "two/1"}, {45, "two/0"}, {75, "two/1"}}));
    EXPECT_EQ(recorder().Calls()[0].name, std::string(AudioSystem::kDefaultController));
    EXPECT_EQ(recorder().Calls()[0].playlist, "two");
}

TEST_F(PlaylistControllerTest, WithoutLoopingStopsAfterTheLastTrack) {
    player().SetLoops(false);
    player().Start("two");
    // 30 + 15 frames bring the last track exactly to its end, where the controller stops and gives
    // up its playlist name.
    StepFrames(45);
    EXPECT_EQ(player().State(), PlaylistState::Stopped);
    EXPECT_EQ(player().PlaylistName(), "");
    EXPECT_EQ(recorder().Count(AudioCallKind::StopTrack, AudioSystem::kDefaultController), 1);
}

TEST_F(PlaylistControllerTest, PausedTimeDoesNotCount) {
    player().Start("two");
    StepFrames(10);
    player().Pause();
    EXPECT_EQ(player().State(), PlaylistState::Paused);
    StepFrames(100);
    player().Resume();
    // 10 frames before the pause and 19 after make 29, one short of the first track's 30; the 100
    // paused frames add nothing.
    StepFrames(19);
    EXPECT_EQ(player().TrackIndex(), 0);
    StepFrames(1);
    EXPECT_EQ(player().TrackIndex(), 1);
}

TEST_F(PlaylistControllerTest, ApplicationPauseHoldsTheMusicToo) {
    player().Start("two");
    world().SetApplicationPaused(true);
    StepFrames(100);
    EXPECT_EQ(player().TrackIndex(), 0);
    world().SetApplicationPaused(false);
    // All 30 frames of the first track are still to come, since none of the 100 before counted.
    StepFrames(30);
    EXPECT_EQ(player().TrackIndex(), 1);
}

TEST_F(PlaylistControllerTest, PauseAndResumeOnlyChangeTheMatchingState) {
    player().Pause();
    player().Resume();
    player().Stop();
    // Without a playlist, pausing, resuming and stopping send nothing at all to the backend.
    EXPECT_TRUE(recorder().Calls().empty());
    player().Start("two");
    player().Resume();  // playing, not paused
    player().Pause();
    player().Pause();
    EXPECT_EQ(recorder().Count(AudioCallKind::ResumeTrack, AudioSystem::kDefaultController), 0);
    EXPECT_EQ(recorder().Count(AudioCallKind::PauseTrack, AudioSystem::kDefaultController), 1);
}

TEST_F(PlaylistControllerTest, SingleTrackLoopsInsideTheBackend) {
    player().SetVolume(0.8f);
    player().Start("loop");
    // 600 frames are 10 s, ten lengths of the track, yet there is one start: the loop flag goes to
    // the backend and the controller does not start the track again.
    StepFrames(600);
    ASSERT_EQ(TrackStarts().size(), 1u);
    const AudioCall& start = recorder().Calls()[0];
    EXPECT_TRUE(start.loops);
    EXPECT_FLOAT_EQ(start.volume, 0.4f);  // the controller's 0.8 times the playlist's 0.5
}

TEST_F(PlaylistControllerTest, StartReplacesAndUnknownPlaylistsChangeNothing) {
    player().Start("two");
    // The failed start must leave the running playlist alone, so the name is looked up before
    // anything is stopped.
    EXPECT_FALSE(player().Start("missing"));
    EXPECT_EQ(player().PlaylistName(), "two");
    player().Start("loop");
    EXPECT_EQ(player().PlaylistName(), "loop");
    EXPECT_EQ(player().TrackIndex(), 0);
}

TEST_F(PlaylistControllerTest, NamedControllersPlayAlongsideAndAllCanBeStopped) {
    player().Start("loop");
    audio().Controller("ambience").Start("two");
    // Asking twice for a name gives the same object, so state set through one call is there for
    // the next.
    EXPECT_EQ(&audio().Controller("ambience"), &audio().Controller("ambience"));
    audio().PauseAllPlaylists();
    EXPECT_EQ(player().State(), PlaylistState::Paused);
    EXPECT_EQ(audio().Controller("ambience").State(), PlaylistState::Paused);
    audio().ResumeAllPlaylists();
    EXPECT_EQ(player().State(), PlaylistState::Playing);
    audio().StopAllPlaylists();
    // Each controller is counted under its own name, which shows that both got their stop.
    EXPECT_EQ(recorder().Count(AudioCallKind::StopTrack, "ambience"), 1);
    EXPECT_EQ(recorder().Count(AudioCallKind::StopTrack, AudioSystem::kDefaultController), 1);
}

}  // namespace
