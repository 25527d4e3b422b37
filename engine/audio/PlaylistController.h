#pragma once
// A music player: plays one playlist at a time, track after track, starting over after
// the last one while it loops. The audio system owns the controllers and makes them by
// name on first use; the game usually needs only the default one.
#include <string>
#include <string_view>

namespace Engine {

class AudioSystem;

enum class PlaylistState { Stopped, Playing, Paused };

class PlaylistController {
public:
    PlaylistController(AudioSystem& audio, std::string name);

    const std::string& Name() const { return name_; }
    PlaylistState State() const { return state_; }
    // The playlist playing or paused; empty when stopped.
    const std::string& PlaylistName() const { return playlist_; }
    int TrackIndex() const { return track_; }

    // Plays the named playlist from its first track, replacing whatever played. Returns
    // false (and changes nothing) when there is no such playlist.
    bool Start(std::string_view playlist);
    // Only a playing controller pauses, and only a paused one resumes.
    void Pause();
    void Resume();
    void Stop();

    // Whether the playlist starts over after its last track (true at first); a playlist
    // that does not loop stops after it. Applies from the next track started.
    bool Loops() const { return loops_; }
    void SetLoops(bool loops) { loops_ = loops; }
    // 0..1 (times the playlist's own volume), for the tracks started from now on.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

private:
    friend class AudioSystem;
    // Moves on to the next track when the current one has ended.
    void Tick();
    void PlayTrack(int index);

    AudioSystem& audio_;
    std::string name_;
    std::string playlist_;
    int track_ = 0;
    PlaylistState state_ = PlaylistState::Stopped;
    bool loops_ = true;
    float volume_ = 1;
};

}  // namespace Engine
