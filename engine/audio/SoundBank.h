#pragma once
// Everything a game can play: its sound groups and its playlists, installed into the
// audio system at start-up.
#include <vector>

#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"

namespace Engine {

struct SoundBank {
    std::vector<SoundGroup> groups;
    std::vector<Playlist> playlists;
};

}  // namespace Engine
