/*
 * Plays one clip at a time on a source it finds or adds on demand. Play stores the config, and
 * ApplyMute reads its type again whenever a switch changes. Fades share _tween, so a new one
 * replaces the last; FadeIn must follow Play, which ends any fade.
 */
#include "framework/audio/AudioScript.h"

#include "engine/core/GameObject.h"
#include "framework/data/LDataSettings.h"

namespace LFramework {

void AudioScript::Awake() {
    // Both switches are followed, as the next config may be of the other type.
    LDataSettings::SoundEnabledData().OnDataChanged.Add({this, &AudioScript::OnSwitchChanged});
    LDataSettings::MusicEnabledData().OnDataChanged.Add({this, &AudioScript::OnSwitchChanged});
}

void AudioScript::OnDestroy() {
    // The fade-out's callback holds this object, so the tween must end before it goes.
    _tween.Kill();
    LDataSettings::SoundEnabledData().OnDataChanged.Remove({this, &AudioScript::OnSwitchChanged});
    LDataSettings::MusicEnabledData().OnDataChanged.Remove({this, &AudioScript::OnSwitchChanged});
}

Engine::AudioSource& AudioScript::Source() {
    if (!_audioSource) {
        Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
        _audioSource = source ? source : gameObject().AddComponent<Engine::AudioSource>();
    }
    return *_audioSource;
}

void AudioScript::OnSwitchChanged(bool /*enabled*/) {
    ApplyMute();
}

void AudioScript::ApplyMute() {
    const bool enabled = _config._type == AudioType::Music ? LDataSettings::MusicEnabled()
                                                           : LDataSettings::SoundEnabled();
    Source().SetMute(!enabled);
}

void AudioScript::Play(const AudioConfig& config, bool loop) {
    _config = config;
    // Muting comes before the start, so a switched-off clip is not heard for a moment.
    ApplyMute();
    Engine::AudioSource& source = Source();
    source.SetClip(config._clip);
    source.SetLoop(loop);
    source.SetVolume(1);
    source.Play();
    // A fade left from the previous clip would go on moving the volume, and a fade-out would stop
    // the new clip.
    _tween.Kill();
}

void AudioScript::Stop() {
    Source().Stop();
}

bool AudioScript::IsPlaying() const {
    // Looks without adding a source: a player not yet used counts as free for the pool.
    return _audioSource && _audioSource->IsPlaying();
}

Engine::Tween AudioScript::Fade(float from, float to, float duration) {
    _tween.Kill();
    _tween = Engine::Tween::To(Source(), &Engine::AudioSource::Volume,
                               &Engine::AudioSource::SetVolume, to, duration)
                 .From(from)
                 .SetUpdate(true);
    return _tween;
}

void AudioScript::FadeIn(float duration) {
    Fade(0, 1, duration);
}

void AudioScript::FadeOut(float duration) {
    Fade(1, 0, duration).OnComplete([this] { Stop(); });
}

}  // namespace LFramework
