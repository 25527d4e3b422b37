/*
 * Steps through a playlist by watching the backend: Start begins track 0, and Tick, while playing,
 * asks whether the track has ended and then plays the next, starts over or stops. Only the
 * playlist's name is kept, so it is looked up again for each track.
 */
#include "engine/audio/PlaylistController.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace Engine {

PlaylistController::PlaylistController(AudioSystem& audio, std::string name)
    : audio_(audio), name_(std::move(name)) {}

bool PlaylistController::Start(std::string_view playlist) {
    if (!audio_.FindInstalledPlaylist(playlist)) {
        Log::Warning("audio: there is no playlist '{}'", playlist);
        return false;
    }
    playlist_ = std::string(playlist);
    // Also takes a paused controller back to playing; the new track replaces the paused one in the
    // backend.
    state_ = PlaylistState::Playing;
    PlayTrack(0);
    return true;
}

void PlaylistController::PlayTrack(int index) {
    const AudioSystem::InstalledPlaylist& installed = *audio_.FindInstalledPlaylist(playlist_);
    track_ = index;
    TrackStart start;
    start.controller = name_;
    start.playlist = playlist_;
    start.track = index;
    start.clip = installed.clips[static_cast<size_t>(index)];
    start.volume = volume_ * installed.playlist.volume;
    // A single looping track repeats inside the backend, without a gap at the seam.
    start.loops = loops_ && installed.clips.size() == 1;
    audio_.Backend().PlayTrack(start);
}

void PlaylistController::Pause() {
    if (state_ != PlaylistState::Playing) return;
    state_ = PlaylistState::Paused;
    audio_.Backend().PauseTrack(name_);
}

void PlaylistController::Resume() {
    if (state_ != PlaylistState::Paused) return;
    state_ = PlaylistState::Playing;
    audio_.Backend().ResumeTrack(name_);
}

void PlaylistController::Stop() {
    if (state_ == PlaylistState::Stopped) return;
    state_ = PlaylistState::Stopped;
    playlist_.clear();
    track_ = 0;
    audio_.Backend().StopTrack(name_);
}

void PlaylistController::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void PlaylistController::Tick() {
    if (state_ != PlaylistState::Playing || !audio_.Backend().TrackEnded(name_)) return;
    const int count = static_cast<int>(audio_.FindInstalledPlaylist(playlist_)->clips.size());
    // With three tracks, 0 leads to 1 and 1 to 2; after 2 the test fails and loops_ decides. A
    // single track that started before looping was switched on also restarts here, this time
    // looping in the backend.
    if (track_ + 1 < count) {
        PlayTrack(track_ + 1);
    } else if (loops_) {
        PlayTrack(0);
    } else {
        Stop();
    }
}

}  // namespace Engine
