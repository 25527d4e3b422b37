#pragma once
// The framework's clip player: a pool of AudioScript players under its own object,
// which lives for the rest of the process once made.
#include <memory>
#include <string_view>

#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioScript.h"
#include "framework/audio/AudioScriptPool.h"
#include "framework/lifecycle/HardSingleton.h"

namespace LFramework {

class AudioManager : public HardSingleton<AudioManager> {
public:
    static constexpr std::string_view kFullTypeName = "LFramework.AudioManager";
    static constexpr int PoolInitCount = 5;

    // Plays the config on a free player and returns that player.
    AudioScript* Play(const AudioConfig& config, bool loop);
    // The same, fading the volume in over fadeInDuration seconds of real time.
    AudioScript* PlayFadeIn(const AudioConfig& config, float fadeInDuration, bool loop);

    const AudioScriptPool& Pool() const { return *_pool; }

protected:
    void Awake() override;

private:
    std::unique_ptr<AudioScriptPool> _pool;
};

}  // namespace LFramework
