/*
 * Drives one voice of the audio system: Play stores its id in voice_, volume and mute changes go
 * to it, and Stop resets it to 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (voice_ != 0) AudioSystem::Current().SetVoiceVolume(voice_, Audible());
}

void AudioSource::Play() {
    // Stopping comes first, so even a Play that starts nothing silences the old voice.
    Stop();
    if (!clip_ || !IsActiveAndEnabled()) return;
    voice_ = AudioSystem::Current().PlayVoice(clip_, Audible(), loop_);
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    AudioSystem::Current().StopVoice(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && AudioSystem::Current().VoicePlaying(voice_);
}

}  // namespace Engine
