#pragma once
// One player of the framework's clip player: an audio source that plays a config's clip
// and fades in or out on real time. It is muted while the config's switch is off (music
// for music, sound for sound effects) and follows the switch as it changes, so switching
// off silences a clip that is already playing.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioConfig.h"

namespace LFramework {

class AudioScript : public Engine::Component {
public:
    // Remembers the config, applies the mute rule, and plays its clip from the start at
    // full volume, stopping any fade.
    void Play(const AudioConfig& config, bool loop);
    void Stop();
    // The volume from 0 to 1 over `duration` seconds of real time.
    void FadeIn(float duration);
    // The volume from 1 to 0 over `duration` seconds of real time, then Stop.
    void FadeOut(float duration);

    bool IsPlaying() const;
    const AudioConfig& Config() const { return _config; }
    // The source, added to the object on first use.
    Engine::AudioSource& Source();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void OnSwitchChanged(bool enabled);
    void ApplyMute();
    // Tweens the volume from `from` to `to`, replacing any running fade.
    Engine::Tween Fade(float from, float to, float duration);

    AudioConfig _config;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Tween _tween;
};

}  // namespace LFramework
