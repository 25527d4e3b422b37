#pragma once
// What the framework's clip player plays: a clip, and whether it is music or a sound
// effect, which decides the switch that mutes it.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace LFramework {

enum class AudioType { Sound = 0, Music = 1 };

struct AudioConfig {
    std::shared_ptr<const Engine::AudioClip> _clip;
    AudioType _type = AudioType::Sound;
};

}  // namespace LFramework
