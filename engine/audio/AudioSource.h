#pragma once
// A clip player on an object: plays one clip at a time, once or looping, at a volume
// that may change while it plays (a fade), and mutes without forgetting its volume. It
// falls silent when it is disabled or its object is deactivated or destroyed, and the
// application going to the background pauses it with everything else.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from its start, replacing what played; nothing without a clip or
    // while the source is not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    bool WantsFrameCalls() const override { return false; }

private:
    float Audible() const { return mute_ ? 0.0f : volume_; }
    void ApplyVolume();

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    VoiceId voice_ = 0;  // 0: none
};

}  // namespace Engine
