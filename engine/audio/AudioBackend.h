#pragma once
// The seam between the audio system and whatever makes the sound: a mixer on the
// desktop, a recorder in headless runs and tests. The audio system decides what plays
// (which variation, how loud, which track comes next); a backend only plays it.
//
// Sound groups and playlist controllers are named by the strings the game uses; a
// backend keeps the names it needs to stop a group or to pause a controller.
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Engine {

using ClipId = int;

struct SoundStart {
    std::string_view group;
    int variation = 0;
    ClipId clip = 0;
    float volume = 1;    // 0..1, the group's volume included
    bool loops = false;  // repeats until the group is stopped
};

struct TrackStart {
    std::string_view controller;
    std::string_view playlist;
    int track = 0;
    ClipId clip = 0;
    float volume = 1;
    bool loops = false;  // the track repeats by itself (a playlist of one looping track)
};

// One clip played by one audio source, whose volume may change while it plays.
using VoiceId = int;

struct VoiceStart {
    VoiceId voice = 0;
    ClipId clip = 0;
    float volume = 1;  // 0..1
    bool loops = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Told once about every clip, before it first plays.
    virtual void AddClip(ClipId id, const AudioClip& clip) = 0;

    // Plays the clip once (or until stopped, when it loops) alongside whatever plays.
    virtual void PlaySound(const SoundStart& start) = 0;
    // Stops every playing instance of the group.
    virtual void StopSound(std::string_view group) = 0;

    // Each controller plays one track at a time; a new track replaces its current one.
    virtual void PlayTrack(const TrackStart& start) = 0;
    virtual void PauseTrack(std::string_view controller) = 0;
    virtual void ResumeTrack(std::string_view controller) = 0;
    virtual void StopTrack(std::string_view controller) = 0;
    // The controller's track has played to its end (never, for a looping track).
    virtual bool TrackEnded(std::string_view controller) const = 0;

    // Voices: each plays on its own, untouched by StopSound, until it ends or is stopped.
    virtual void PlayVoice(const VoiceStart& start) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    // Started and neither stopped nor played to its end (a looping voice plays until
    // stopped; a suspended one still counts as playing).
    virtual bool VoicePlaying(VoiceId voice) const = 0;

    // The application went to the background (everything falls silent, keeping its
    // place) or came back (everything carries on).
    virtual void SetSuspended(bool suspended) = 0;
    // Wall-clock seconds since the previous frame.
    virtual void Advance(float seconds) = 0;
};

}  // namespace Engine
