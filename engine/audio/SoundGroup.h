#pragma once
// A named sound the game plays: one or more variations of it and how loud it is. Each
// play picks one variation at random, never the same one twice in a row.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

struct SoundGroup {
    std::string name;
    float volume = 1;  // 0..1
    // A held sound (a brush on a nail): its variation repeats until the group is stopped.
    bool loops = false;
    std::vector<AudioClip> variations;
};

}  // namespace Engine
