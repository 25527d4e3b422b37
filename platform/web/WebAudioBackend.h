#pragma once
// Sound through the page's Web Audio (page.js): each clip is synthesised when it first
// plays and handed to the page as a stereo buffer; sounds, tracks and voices play as
// buffer sources there. The page starts its audio at the player's first touch, as
// browsers require; what plays before that stays silent.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class WebAudioBackend : public AudioBackend {
public:
    // Null where the browser has no Web Audio.
    static std::unique_ptr<WebAudioBackend> Open();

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
    void Advance(float /*seconds*/) override {}

private:
    WebAudioBackend() = default;
    // Makes sure the page holds the clip's samples.
    void Provide(ClipId id);

    std::vector<const AudioClip*> clips_;
};

}  // namespace Engine
