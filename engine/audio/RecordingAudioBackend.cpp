/*
 * Logs the play, pause and stop calls and keeps just enough state to answer whether a track has
 * ended or a voice is playing. AddClip stores names and lengths, which later plays look up by clip
 * id; PlayTrack and PlayVoice start a clock at zero, and Advance moves the clocks on. Group sounds
 * have no clock, so they are only logged.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

namespace {
int CurrentFrame() {
    const World* world = World::TryCurrent();
    return world ? world->time().frameCount : 0;
}
}  // namespace

std::vector<std::string> RecordingAudioBackend::SoundsPlayed() const {
    std::vector<std::string> names;
    for (const AudioCall& c : calls_) {
        if (c.kind == AudioCallKind::PlaySound) names.push_back(c.name);
    }
    return names;
}

int RecordingAudioBackend::Count(AudioCallKind kind, std::string_view name) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
        return c.kind == kind && c.name == name;
    }));
}

// The reference points into calls_, so callers fill in the rest before anything else is recorded.
AudioCall& RecordingAudioBackend::Record(AudioCallKind kind, std::string_view name) {
    AudioCall& call = calls_.emplace_back();
    call.frame = CurrentFrame();
    call.kind = kind;
    call.name = std::string(name);
    return call;
}

void RecordingAudioBackend::AddClip(ClipId id, const AudioClip& clip) {
    if (static_cast<size_t>(id) >= clips_.size()) clips_.resize(static_cast<size_t>(id) + 1);
    clips_[static_cast<size_t>(id)] = {clip.name, clip.seconds};
}

void RecordingAudioBackend::PlaySound(const SoundStart& start) {
    AudioCall& call = Record(AudioCallKind::PlaySound, start.group);
    call.clip = clips_.at(static_cast<size_t>(start.clip)).name;
    call.index = start.variation;
    call.volume = start.volume;
    call.loops = start.loops;
}

void RecordingAudioBackend::StopSound(std::string_view group) {
    Record(AudioCallKind::StopSound, group);
}

void RecordingAudioBackend::PlayTrack(const TrackStart& start) {
    // Looked up before recording: an id past the end throws std::out_of_range and leaves no entry
    // in the log.
    const ClipInfo& clip = clips_.at(static_cast<size_t>(start.clip));
    AudioCall& call = Record(AudioCallKind::PlayTrack, start.controller);
    call.playlist = std::string(start.playlist);
    call.clip = clip.name;
    call.index = start.track;
    call.volume = start.volume;
    call.loops = start.loops;
    // Replaces the controller's old track, so the new one starts at zero and unpaused even after a
    // pause.
    tracks_.insert_or_assign(std::string(start.controller),
                             Track{clip.seconds, 0, start.loops, false});
}

void RecordingAudioBackend::PauseTrack(std::string_view controller) {
    Record(AudioCallKind::PauseTrack, controller);
    if (auto it = tracks_.find(controller); it != tracks_.end()) it->second.paused = true;
}

void RecordingAudioBackend::ResumeTrack(std::string_view controller) {
    Record(AudioCallKind::ResumeTrack, controller);
    if (auto it = tracks_.find(controller); it != tracks_.end()) it->second.paused = false;
}

void RecordingAudioBackend::StopTrack(std::string_view controller) {
    Record(AudioCallKind::StopTrack, controller);
    if (auto it = tracks_.find(controller); it != tracks_.end()) tracks_.erase(it);
}

bool RecordingAudioBackend::TrackEnded(std::string_view controller) const {
    const auto it = tracks_.find(controller);
    // An ended track stays in the map, so this stays true until it is replaced or stopped; a
    // controller without a track gives false.
    return it != tracks_.end() && it->second.Ended();
}

void RecordingAudioBackend::PlayVoice(const VoiceStart& start) {
    const ClipInfo& clip = clips_.at(static_cast<size_t>(start.clip));
    AudioCall& call = Record(AudioCallKind::PlayVoice, clip.name);
    call.clip = clip.name;
    call.index = start.voice;
    call.volume = start.volume;
    call.loops = start.loops;
    voices_.insert_or_assign(start.voice, Voice{clip.name, Track{clip.seconds, 0, start.loops}});
}

void RecordingAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    const auto it = voices_.find(voice);
    // Unlike pausing a track, a call for an unknown voice is not logged. A voice that has ended is
    // still known until it is stopped.
    if (it == voices_.end()) return;
    AudioCall& call = Record(AudioCallKind::SetVoiceVolume, it->second.clip);
    call.index = voice;
    call.volume = volume;
}

void RecordingAudioBackend::StopVoice(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Logged before erasing, because the name comes from the entry itself.
    Record(AudioCallKind::StopVoice, it->second.clip).index = voice;
    voices_.erase(it);
}

bool RecordingAudioBackend::VoicePlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.time.Ended();
}

void RecordingAudioBackend::SetSuspended(bool suspended) {
    // Repeating the current state leaves no entry, so the log shows only real changes.
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    Record(suspended ? AudioCallKind::Suspend : AudioCallKind::Unsuspend, {});
}

void RecordingAudioBackend::Advance(float seconds) {
    if (suspended_) return;
    for (auto& [name, track] : tracks_) {
        if (!track.paused) track.elapsed += seconds;
    }
    // Voices have no pause of their own; only suspension holds them. A one-second voice that does
    // not loop, given two steps of 0.6, stands at 1.2 and has ended.
    for (auto& [voice, playing] : voices_) playing.time.elapsed += seconds;
}

}  // namespace Engine
