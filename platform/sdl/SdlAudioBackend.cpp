/*
 * Plays clips through the mixer while two workers do nothing but make samples; the mixer calls and
 * the maps stay with the calling thread. AddClip queues a slot, a worker or the first Chunk call
 * fills it once, and PlaySound, PlayVoice and StartMusic then play its chunk. A track whose slot
 * is not ready waits for Advance, which must keep being called for it to start. The mixer knows
 * only channel numbers, so maps tie groups, controllers and voices to them. SetSuspended lists the
 * channels it pauses, and tracks and voices started meanwhile join that list.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "platform/sdl/SdlSubsystems.h"

namespace Engine {

namespace {
#if defined(__linux__)
constexpr int kWorkerNiceness = 10;
#endif

// Scales 0..1 to the mixer's 0..128, so 0.5 gives 64 and 0.3 gives 38. The clamp matters below
// zero too: the mixer takes a negative volume as a question and leaves the level unchanged.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts, so our samples always fit the device.
    if (Mix_OpenAudioDevice(Pcm::kSampleRate, AUDIO_S16SYS, Pcm::kChannels, 1024, nullptr, 0) !=
        0) {
        error = Mix_GetError();
        // No object exists yet whose destructor would give the subsystem back, so the failure path
        // does it here.
        ReleaseSdlSubsystems(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // Reserves channels 0 to 3, which a request for any free channel (-1) then passes over; sounds
    // and voices share the other 28.
    Mix_ReserveChannels(kMusicChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::SdlAudioBackend() {
    // The workers use the mutex, the condition and the queue at once, which is why workers_ is
    // declared after them and filled only here.
    for (int i = 0; i < 2; ++i) workers_.emplace_back([this] { RunWorker(); });
}

SdlAudioBackend::~SdlAudioBackend() {
    {
        // The flag is set under the lock so that a worker between testing its condition and
        // falling asleep cannot miss the wake-up.
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    queueChanged_.notify_all();
    // The workers hold bare pointers into slots_, so they must end before the slots go. A clip
    // being made is finished first.
    for (std::thread& t : workers_) t.join();
    Mix_HaltChannel(-1);
    for (const auto& slot : slots_) {
        if (slot->chunk) Mix_FreeChunk(slot->chunk);
    }
    Mix_CloseAudio();
    ReleaseSdlSubsystems(SDL_INIT_AUDIO);
}

void SdlAudioBackend::RunWorker() {
#if defined(__linux__)
    // Making clips ahead of need is background work: on a busy machine the start's
    // picture decoding and first frames go first (a clip wanted sooner is made at once by
    // whoever wants it).
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
#endif
    for (;;) {
        Slot* slot = nullptr;
        {
            std::unique_lock lock(queueMutex_);
            queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue is read, so clips still queued at shutdown are dropped
            // rather than made.
            if (stopping_) return;
            slot = queue_.front();
            queue_.pop_front();
        }
        // Done outside the lock, so the other worker can take a clip and AddClip can queue one
        // meanwhile.
        Synthesise(*slot);
        queueChanged_.notify_all();
    }
}

void SdlAudioBackend::Synthesise(Slot& slot) {
    // A worker and a caller in need of the clip may arrive together: one makes the samples, the
    // other blocks until they are complete, and later calls return at once.
    std::call_once(slot.synthesised, [&slot] {
        const Pcm pcm = slot.clip->Render();
        slot.samples.resize(pcm.samples.size());
        std::transform(pcm.samples.begin(), pcm.samples.end(), slot.samples.begin(), [](float s) {
            // Full scale maps to -32767..32767, so 0.5 becomes 16384. Without the clamp a sample
            // above 1 would not fit 16 bits.
            return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        });
        // Set last, because PlayTrack and Advance read it without going through the once flag and
        // take it to mean that the samples are complete.
        slot.ready = true;
    });
}

void SdlAudioBackend::WaitUntilSynthesised() {
    for (const auto& slot : slots_) Synthesise(*slot);
}

void SdlAudioBackend::AddClip(ClipId id, const AudioClip& clip) {
    // Growing the table moves only the owning pointers; the slots stay where they are, so pointers
    // already queued remain valid.
    if (static_cast<size_t>(id) >= slots_.size()) slots_.resize(static_cast<size_t>(id) + 1);
    auto& slot = slots_[static_cast<size_t>(id)];
    slot = std::make_unique<Slot>();
    // Only the address is kept, so the clip must outlive the making of its samples.
    slot->clip = &clip;
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(slot.get());
    }
    queueChanged_.notify_one();
}

Mix_Chunk* SdlAudioBackend::Chunk(ClipId id) {
    Slot& slot = *slots_.at(static_cast<size_t>(id));
    Synthesise(slot);
    if (!slot.chunk) {
        // The chunk points into the slot's samples without copying them, so the vector must not
        // change while the chunk exists. It is made without a lock, which works because the
        // workers never come here.
        slot.chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot.samples.data()),
                              static_cast<Uint32>(slot.samples.size() * sizeof(std::int16_t)));
    }
    return slot.chunk;
}

int SdlAudioBackend::GroupTag(std::string_view group) {
    auto it = groupTags_.find(group);
    if (it == groupTags_.end()) {
        // Tags count from 1 in order of first use and are never given back; -1 is the mixer's mark
        // for no group.
        it = groupTags_.emplace(std::string(group), static_cast<int>(groupTags_.size()) + 1).first;
    }
    return it->second;
}

void SdlAudioBackend::PlaySound(const SoundStart& start) {
    // A sound meant for a moment the player did not see is better not heard later.
    if (suspended_) return;
    Mix_Chunk* chunk = Chunk(start.clip);
    const int channel = Mix_PlayChannel(-1, chunk, start.loops ? -1 : 0);
    if (channel < 0) {
        Log::Warning("audio: no free channel for '{}' ({})", start.group, Mix_GetError());
        return;
    }
    // A voice that ends by itself keeps its map entry. If voice 7 had ended on channel 9 and this
    // sound now plays there, StopVoice(7) would otherwise cut the sound off.
    ForgetVoiceOn(channel);
    // The channel is known only once it plays, and it still carries the volume and tag of its last
    // use, so both are set now.
    Mix_Volume(channel, MixerVolume(start.volume));
    Mix_GroupChannel(channel, GroupTag(start.group));
}

void SdlAudioBackend::StopSound(std::string_view group) {
    const auto it = groupTags_.find(group);
    if (it != groupTags_.end()) Mix_HaltGroup(it->second);
}

SdlAudioBackend::Music* SdlAudioBackend::FindMusic(std::string_view controller) {
    const auto it = music_.find(controller);
    return it == music_.end() ? nullptr : &it->second;
}

const SdlAudioBackend::Music* SdlAudioBackend::FindMusic(std::string_view controller) const {
    const auto it = music_.find(controller);
    return it == music_.end() ? nullptr : &it->second;
}

bool SdlAudioBackend::MusicPausedOn(int channel) const {
    return std::any_of(music_.begin(), music_.end(), [&](const auto& entry) {
        return entry.second.channel == channel && entry.second.paused;
    });
}

int SdlAudioBackend::ChannelOf(std::string_view controller) const {
    const Music* music = FindMusic(controller);
    return music ? music->channel : -1;
}

void SdlAudioBackend::PlayTrack(const TrackStart& start) {
    Music* music = FindMusic(start.controller);
    if (!music) {
        // Entries are never removed, so the count is the next unused channel: the first controller
        // gets 0, the fourth 3, and a fifth is refused.
        const int channel = static_cast<int>(music_.size());
        if (channel >= kMusicChannels) {
            Log::Warning("audio: more than {} playlist controllers; '{}' stays silent",
                         kMusicChannels, start.controller);
            return;
        }
        music = &music_.emplace(std::string(start.controller), Music{}).first->second;
        music->channel = channel;
    }
    // Halted even when the new track has to wait, or the old one would play on until the samples
    // were ready.
    Mix_HaltChannel(music->channel);
    music->clip = start.clip;
    music->volume = MixerVolume(start.volume);
    music->loops = start.loops;
    music->paused = false;
    music->waiting = !slots_.at(static_cast<size_t>(start.clip))->ready;
    if (!music->waiting) StartMusic(*music);
}

void SdlAudioBackend::StartMusic(Music& music) {
    music.waiting = false;
    Mix_PlayChannel(music.channel, Chunk(music.clip), music.loops ? -1 : 0);
    Mix_Volume(music.channel, music.volume);
    // A pause asked for while the track was waiting found an idle channel and had no effect on the
    // mixer, so it is applied here.
    if (music.paused) Mix_Pause(music.channel);
    if (suspended_) {
        Mix_Pause(music.channel);
        suspendedChannels_.push_back(music.channel);
    }
}

void SdlAudioBackend::PauseTrack(std::string_view controller) {
    if (Music* music = FindMusic(controller)) {
        music->paused = true;
        Mix_Pause(music->channel);
    }
}

void SdlAudioBackend::ResumeTrack(std::string_view controller) {
    Music* music = FindMusic(controller);
    if (!music) return;
    music->paused = false;
    if (!suspended_) {
        // A track the game had paused before the suspension was not listed by SetSuspended, so it
        // is added now; the search keeps a channel from being listed twice.
        Mix_Resume(music->channel);
    } else if (std::find(suspendedChannels_.begin(), suspendedChannels_.end(), music->channel) ==
               suspendedChannels_.end()) {
        suspendedChannels_.push_back(music->channel);  // resumes with the application
    }
}

void SdlAudioBackend::StopTrack(std::string_view controller) {
    if (Music* music = FindMusic(controller)) {
        Mix_HaltChannel(music->channel);
        // Without a clip TrackEnded stays false, so a stopped track does not pass for one that
        // played out. The controller keeps its channel.
        music->clip = -1;
        music->waiting = false;
    }
}

bool SdlAudioBackend::TrackEnded(std::string_view controller) const {
    const Music* music = FindMusic(controller);
    // A waiting track has an idle channel and would look finished, hence the test; a paused one
    // still counts as playing.
    return music && music->clip >= 0 && !music->waiting && !music->loops &&
           Mix_Playing(music->channel) == 0;
}

void SdlAudioBackend::ForgetVoiceOn(int channel) {
    std::erase_if(voiceChannels_, [channel](const auto& entry) { return entry.second == channel; });
}

void SdlAudioBackend::PlayVoice(const VoiceStart& start) {
    // Starting a voice again first halts its old channel, which would otherwise play on with no
    // entry left to stop it.
    StopVoice(start.voice);
    const int channel = Mix_PlayChannel(-1, Chunk(start.clip), start.loops ? -1 : 0);
    if (channel < 0) {
        Log::Warning("audio: no free channel for a voice ({})", Mix_GetError());
        return;
    }
    ForgetVoiceOn(channel);
    voiceChannels_[start.voice] = channel;
    // The channel may have carried a group's sound before; a voice belongs to no group.
    Mix_GroupChannel(channel, -1);
    Mix_Volume(channel, MixerVolume(start.volume));
    // Unlike a sound, a voice started during the suspension is kept, and is heard on resuming.
    if (suspended_) {
        Mix_Pause(channel);
        suspendedChannels_.push_back(channel);
    }
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (const auto it = voiceChannels_.find(voice); it != voiceChannels_.end()) {
        Mix_Volume(it->second, MixerVolume(volume));
    }
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
    const auto it = voiceChannels_.find(voice);
    if (it == voiceChannels_.end()) return;
    Mix_HaltChannel(it->second);
    voiceChannels_.erase(it);
}

bool SdlAudioBackend::VoicePlaying(VoiceId voice) const {
    // The mixer counts a paused channel as playing.
    const auto it = voiceChannels_.find(voice);
    return it != voiceChannels_.end() && Mix_Playing(it->second) != 0;
}

void SdlAudioBackend::SetSuspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    if (suspended) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A paused channel also counts as playing, so both tests are needed; channels the game
            // had paused stay off the list and are not resumed with the others.
            if (Mix_Playing(channel) && !Mix_Paused(channel)) {
                Mix_Pause(channel);
                suspendedChannels_.push_back(channel);
            }
        }
    } else {
        for (int channel : suspendedChannels_) {
            // A track the game paused during the suspension is still listed, but must stay silent.
            if (!MusicPausedOn(channel)) Mix_Resume(channel);
        }
        suspendedChannels_.clear();
    }
}

void SdlAudioBackend::Advance(float /*seconds: the device keeps its own time*/) {
    for (auto& [name, music] : music_) {
        // Starting here rather than in a worker keeps music_ and the suspended list free of locks.
        // StopTrack clears waiting, so the clip id is valid.
        if (music.waiting && slots_.at(static_cast<size_t>(music.clip))->ready) StartMusic(music);
    }
}

}  // namespace Engine
