#pragma once
// Music: a named list of tracks a playlist controller plays one after the other.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

struct Playlist {
    std::string name;
    float volume = 1;  // 0..1
    std::vector<AudioClip> tracks;
};

}  // namespace Engine
