/*
 * Turns requests by name or by clip into numbered clips and voices for the backend. Installing a
 * bank, or playing a voice clip for the first time, gives each clip an id that is its index in
 * clips_, and later plays refer to it by that id. Two subscriptions to the world drive the rest:
 * one ticks the backend and then the playlist controllers, the other passes on pausing. Clips are
 * held by address, so their owners must keep them in place.
 */
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Engine {

AudioSystem::AudioSystem(World& world)
    : world_(world), backend_(std::make_unique<RecordingAudioBackend>()) {
    // Unscaled time keeps sound at its natural pace when the game's time is slowed or stopped.
    frameHook_ =
        world_.AddPhaseHook(FramePhase::Input, [this] { Tick(world_.time().unscaledDeltaTime); });
    pauseListener_ =
        world_.applicationPaused.Subscribe([this](bool paused) { backend_->SetSuspended(paused); });
}

AudioSystem::~AudioSystem() {
    // The backend goes first: it may still be reading the installed clips (a mixer
    // synthesising them on its threads).
    backend_.reset();
    world_.RemovePhaseHook(frameHook_);
    world_.applicationPaused.Unsubscribe(pauseListener_);
}

AudioSystem& AudioSystem::Current() {
    return World::Current().Service<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // Going through clips_ in order gives each clip its old id again, so ids held by groups,
    // playlists and voiceClips_ stay valid.
    for (size_t id = 0; id < clips_.size(); ++id) {
        backend_->AddClip(static_cast<ClipId>(id), *clips_[id]);
    }
}

ClipId AudioSystem::AddClip(const AudioClip& clip) {
    const auto id = static_cast<ClipId>(clips_.size());
    clips_.push_back(&clip);
    backend_->AddClip(id, clip);
    return id;
}

std::vector<ClipId> AudioSystem::AddClips(const std::vector<AudioClip>& clips) {
    std::vector<ClipId> ids;
    for (const AudioClip& clip : clips) ids.push_back(AddClip(clip));
    return ids;
}

void AudioSystem::Install(SoundBank bank) {
    // The checks against what is installed run before the first move, so a throw here leaves
    // groups, playlists and clip ids as they were.
    for (const SoundGroup& g : bank.groups) {
        if (FindSoundGroup(g.name)) {
            throw std::invalid_argument(fmt::format("sound group '{}' is installed twice", g.name));
        }
        if (g.variations.empty()) {
            throw std::invalid_argument(fmt::format("sound group '{}' has no variations", g.name));
        }
    }
    for (const Playlist& p : bank.playlists) {
        if (FindPlaylist(p.name)) {
            throw std::invalid_argument(fmt::format("playlist '{}' is installed twice", p.name));
        }
        if (p.tracks.empty()) {
            throw std::invalid_argument(fmt::format("playlist '{}' has no tracks", p.name));
        }
    }
    for (SoundGroup& g : bank.groups) {
        auto& installed = groups_.emplace_back(std::make_unique<InstalledGroup>());
        // The group must reach its final place before its clips are registered, because clips_
        // keeps their addresses; the unique_ptr keeps that place fixed while groups_ grows.
        installed->group = std::move(g);
        installed->clips = AddClips(installed->group.variations);
    }
    for (Playlist& p : bank.playlists) {
        auto& installed = playlists_.emplace_back(std::make_unique<InstalledPlaylist>());
        installed->playlist = std::move(p);
        installed->clips = AddClips(installed->playlist.tracks);
    }
}

const SoundGroup* AudioSystem::FindSoundGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->group.name == name) return &g->group;
    }
    return nullptr;
}

const AudioSystem::InstalledPlaylist* AudioSystem::FindInstalledPlaylist(
    std::string_view name) const {
    for (const auto& p : playlists_) {
        if (p->playlist.name == name) return p.get();
    }
    return nullptr;
}

const Playlist* AudioSystem::FindPlaylist(std::string_view name) const {
    const InstalledPlaylist* found = FindInstalledPlaylist(name);
    return found ? &found->playlist : nullptr;
}

int AudioSystem::PickVariation(InstalledGroup& installed) {
    const int count = static_cast<int>(installed.clips.size());
    if (count == 1) return 0;
    // Draw among the others, so the same variation never comes twice in a row.
    int pick = Random::Range(0, installed.lastVariation < 0 ? count : count - 1);
    // With three variations and 1 played last, the draw gives 0 or 1: 0 stays, 1 becomes 2, and 1
    // itself cannot come up.
    if (installed.lastVariation >= 0 && pick >= installed.lastVariation) ++pick;
    installed.lastVariation = pick;
    return pick;
}

void AudioSystem::PlaySound(std::string_view group, float volume) {
    auto it = std::find_if(groups_.begin(), groups_.end(),
                           [&](const auto& g) { return g->group.name == group; });
    if (it == groups_.end()) {
        Log::Warning("audio: there is no sound group '{}'", group);
        return;
    }
    InstalledGroup& installed = **it;
    SoundStart start;
    start.group = installed.group.name;
    start.variation = PickVariation(installed);
    start.clip = installed.clips[static_cast<size_t>(start.variation)];
    // Clamped after multiplying, so a caller may pass more than 1 to lift a quiet group: 0.5 times
    // 1.6 plays at 0.8.
    start.volume = std::clamp(installed.group.volume * volume, 0.0f, 1.0f);
    start.loops = installed.group.loops;
    backend_->PlaySound(start);
}

void AudioSystem::StopSound(std::string_view group) {
    backend_->StopSound(group);
}

ClipId AudioSystem::VoiceClip(const std::shared_ptr<const AudioClip>& clip) {
    // Clips are matched by pointer, not by content. The entry's shared_ptr keeps the address in
    // clips_ valid and stops a later clip from reusing it.
    for (const VoiceClipEntry& entry : voiceClips_) {
        if (entry.clip == clip) return entry.id;
    }
    return voiceClips_.emplace_back(VoiceClipEntry{clip, AddClip(*clip)}).id;
}

VoiceId AudioSystem::PlayVoice(const std::shared_ptr<const AudioClip>& clip, float volume,
                               bool loops) {
    VoiceStart start;
    // Counting up before use makes the first voice 1, leaving 0 free for AudioSource to mean none.
    start.voice = ++lastVoice_;
    start.clip = VoiceClip(clip);
    start.volume = std::clamp(volume, 0.0f, 1.0f);
    start.loops = loops;
    backend_->PlayVoice(start);
    return start.voice;
}

void AudioSystem::SetVoiceVolume(VoiceId voice, float volume) {
    backend_->SetVoiceVolume(voice, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSystem::StopVoice(VoiceId voice) {
    backend_->StopVoice(voice);
}

bool AudioSystem::VoicePlaying(VoiceId voice) const {
    return backend_->VoicePlaying(voice);
}

PlaylistController& AudioSystem::Controller(std::string_view name) {
    for (const auto& c : controllers_) {
        if (c->Name() == name) return *c;
    }
    // Held by pointer, so references handed out earlier survive the vector growing.
    return *controllers_.emplace_back(
        std::make_unique<PlaylistController>(*this, std::string(name)));
}

void AudioSystem::PauseAllPlaylists() {
    for (const auto& c : controllers_) c->Pause();
}

void AudioSystem::ResumeAllPlaylists() {
    // Resumes every paused controller, including one that was paused on its own before.
    for (const auto& c : controllers_) c->Resume();
}

void AudioSystem::StopAllPlaylists() {
    for (const auto& c : controllers_) c->Stop();
}

void AudioSystem::Tick(float seconds) {
    // Time moves first, so a track that ends in this frame is followed by the next one in the same
    // frame.
    backend_->Advance(seconds);
    for (const auto& c : controllers_) c->Tick();
}

}  // namespace Engine
