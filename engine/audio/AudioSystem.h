#pragma once
// The world's audio: the installed sound groups and playlists, the playlist controllers,
// the voices of the audio sources, and the backend that makes the sound. Play once, stop
// a group, start, pause, resume and stop playlists, and play single clips as voices;
// nothing here knows whether a speaker is listening. A world
// starts with the silent recording backend; the platform replaces it with a mixer.
//
// The application going to the background suspends the backend (everything falls
// silent and keeps its place) and coming back resumes it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Signal.h"

namespace Engine {

class World;

class AudioSystem {
public:
    static constexpr std::string_view kDefaultController = "PlaylistController";

    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current world's audio.
    static AudioSystem& Current();

    // Hands every installed clip to the new backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }
    // The backend when it is the recording one, else null.
    RecordingAudioBackend* Recorder() {
        return dynamic_cast<RecordingAudioBackend*>(backend_.get());
    }

    // Adds the bank's groups and playlists. Throws std::invalid_argument for a name
    // that is installed already or an entry without clips.
    void Install(SoundBank bank);
    const SoundGroup* FindSoundGroup(std::string_view name) const;
    const Playlist* FindPlaylist(std::string_view name) const;

    // Plays one variation of the group once, at the group's volume times volume. An
    // unknown group plays nothing and logs a warning.
    void PlaySound(std::string_view group, float volume = 1);
    // Stops every playing instance of the group.
    void StopSound(std::string_view group);

    // Plays a clip as a new voice (see AudioBackend); the clip is handed to the backend
    // the first time and kept for as long as the audio system lives.
    VoiceId PlayVoice(const std::shared_ptr<const AudioClip>& clip, float volume, bool loops);
    void SetVoiceVolume(VoiceId voice, float volume);
    void StopVoice(VoiceId voice);
    bool VoicePlaying(VoiceId voice) const;

    // The named controller, made on first use.
    PlaylistController& Controller(std::string_view name = kDefaultController);
    void PauseAllPlaylists();
    void ResumeAllPlaylists();
    void StopAllPlaylists();

private:
    friend class PlaylistController;
    struct InstalledGroup {
        SoundGroup group;
        std::vector<ClipId> clips;
        int lastVariation = -1;
    };
    struct InstalledPlaylist {
        Playlist playlist;
        std::vector<ClipId> clips;
    };

    const InstalledPlaylist* FindInstalledPlaylist(std::string_view name) const;
    std::vector<ClipId> AddClips(const std::vector<AudioClip>& clips);
    ClipId AddClip(const AudioClip& clip);
    ClipId VoiceClip(const std::shared_ptr<const AudioClip>& clip);
    int PickVariation(InstalledGroup& installed);
    void Tick(float seconds);

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<const AudioClip*> clips_;  // by clip id; point into the installed entries
    std::vector<std::unique_ptr<InstalledGroup>> groups_;
    std::vector<std::unique_ptr<InstalledPlaylist>> playlists_;
    std::vector<std::unique_ptr<PlaylistController>> controllers_;
    struct VoiceClipEntry {
        std::shared_ptr<const AudioClip> clip;
        ClipId id;
    };
    std::vector<VoiceClipEntry> voiceClips_;
    VoiceId lastVoice_ = 0;
    ConnectionId frameHook_ = 0;
    ConnectionId pauseListener_ = 0;
};

}  // namespace Engine
