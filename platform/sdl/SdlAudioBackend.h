#pragma once
// The desktop's sound: the audio system's backend on SDL2_mixer. Sound effects play on
// the mixer's free channels, tagged by their group so a group can be stopped as one;
// each playlist controller has a channel of its own; a voice takes a free channel,
// untagged, for as long as it plays.
//
// Clips are synthesised on two worker threads of low priority from the moment they are
// added, so the window opens without waiting for them. A sound asked for before its samples are
// ready is finished on the spot; a music track starts as soon as its samples are.
#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannels = 4;

    // Opens the default audio device; null with the reason in error when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Blocks until every clip added so far has its samples (for tests and measurements).
    void WaitUntilSynthesised();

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

    // The mixer channel a controller plays on, or -1 (tests look at it).
    int ChannelOf(std::string_view controller) const;

private:
    struct Slot {
        const AudioClip* clip = nullptr;
        std::once_flag synthesised;
        std::atomic<bool> ready{false};
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Music {
        int channel = -1;
        ClipId clip = -1;  // -1: nothing to play
        int volume = MIX_MAX_VOLUME;
        bool loops = false;
        bool waiting = false;  // its samples are still being made
        bool paused = false;
    };

    SdlAudioBackend();
    void Synthesise(Slot& slot);
    // The chunk of a clip, synthesising it now if no worker has yet.
    Mix_Chunk* Chunk(ClipId id);
    void RunWorker();
    void StartMusic(Music& music);
    int GroupTag(std::string_view group);
    Music* FindMusic(std::string_view controller);
    const Music* FindMusic(std::string_view controller) const;
    // A controller on this channel was paused by the game (not only by the suspension).
    bool MusicPausedOn(int channel) const;
    // Something new plays on the channel, so the voice that played there has ended.
    void ForgetVoiceOn(int channel);

    std::vector<std::unique_ptr<Slot>> slots_;  // by clip id
    std::map<std::string, int, std::less<>> groupTags_;
    std::map<std::string, Music, std::less<>> music_;
    std::map<VoiceId, int> voiceChannels_;  // the voices whose channel is still theirs
    std::vector<int> suspendedChannels_;
    bool suspended_ = false;

    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Slot*> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace Engine
