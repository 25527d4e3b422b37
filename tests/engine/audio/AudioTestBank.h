/*
 * Builds clips that hold just a name, a length and a loop flag, and numbers them from 0 below
 * their group's or playlist's name, so a test can predict a name such as "two/1".
 */
#pragma once
// Small sound banks for the audio tests: silent clips of chosen lengths.
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"

namespace Testing {

inline Engine::AudioClip SilentClip(std::string name, float seconds, bool loops = false) {
    Engine::AudioClip clip;
    clip.name = std::move(name);
    clip.seconds = seconds;
    clip.loops = loops;
    return clip;
}

inline Engine::SoundGroup Group(std::string name, float volume, int variations) {
    // The name is copied, not moved, because the loop still builds the variations' names from it.
    Engine::SoundGroup group{name, volume, false, {}};
    for (int i = 0; i < variations; ++i) {
        group.variations.push_back(SilentClip(name + "/" + std::to_string(i), 0.2f));
    }
    return group;
}

inline Engine::Playlist Tracks(std::string name, std::vector<float> seconds) {
    Engine::Playlist playlist{name, 1, {}};
    for (size_t i = 0; i < seconds.size(); ++i) {
        playlist.tracks.push_back(SilentClip(name + "/" + std::to_string(i), seconds[i]));
    }
    return playlist;
}

}  // namespace Testing
