#pragma once
// The gentle background loop the "default" playlist plays.
#include "engine/audio/AudioClip.h"

namespace Game::App {

Engine::AudioClip DefaultMusicTrack();

}  // namespace Game::App
