#pragma once
// The silent backend of headless runs and tests: it plays nothing and writes down every
// call with the frame it came in, so a test can ask what was heard and when. It keeps
// time the way a mixer would (tracks end after their length of frame time, looping
// ones never; nothing advances while suspended), so playlists move on headless as they
// do with sound.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

enum class AudioCallKind {
    PlaySound,
    StopSound,
    PlayTrack,
    PauseTrack,
    ResumeTrack,
    StopTrack,
    PlayVoice,
    SetVoiceVolume,
    StopVoice,
    Suspend,
    Unsuspend
};

struct AudioCall {
    int frame = 0;
    AudioCallKind kind = AudioCallKind::PlaySound;
    std::string name;      // the sound group, the playlist controller, or a voice's clip
    std::string playlist;  // tracks only
    std::string clip;      // plays only
    int index = 0;         // the variation, the track, or the voice
    float volume = 0;
    bool loops = false;
};

class RecordingAudioBackend : public AudioBackend {
public:
    const std::vector<AudioCall>& Calls() const { return calls_; }
    // The groups played, in order.
    std::vector<std::string> SoundsPlayed() const;
    int Count(AudioCallKind kind, std::string_view name) const;
    void Clear() { calls_.clear(); }

    void AddClip(ClipId id, const AudioClip& clip) override;
    void PlaySound(const SoundStart& start) override;
    void StopSound(std::string_view group) override;
    void PlayTrack(const TrackStart& start) override;
    void PauseTrack(std::string_view controller) override;
    void ResumeTrack(std::string_view controller) override;
    void StopTrack(std::string_view controller) override;
    bool TrackEnded(std::string_view controller) const override;
    void PlayVoice(const VoiceStart& start) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void StopVoice(VoiceId voice) override;
    bool VoicePlaying(VoiceId voice) const override;
    void SetSuspended(bool suspended) override;
    void Advance(float seconds) override;

private:
    struct ClipInfo {
        std::string name;
        float seconds = 0;
    };
    struct Track {
        double seconds = 0;
        double elapsed = 0;
        bool loops = false;
        bool paused = false;
        // Frame times add up with rounding; a microsecond short still counts as the end.
        bool Ended() const { return !loops && elapsed + 1e-6 >= seconds; }
    };
    struct Voice {
        std::string clip;
        Track time;
    };

    AudioCall& Record(AudioCallKind kind, std::string_view name);

    std::vector<AudioCall> calls_;
    std::vector<ClipInfo> clips_;  // by clip id
    std::map<std::string, Track, std::less<>> tracks_;
    std::map<VoiceId, Voice> voices_;
    bool suspended_ = false;
};

}  // namespace Engine
