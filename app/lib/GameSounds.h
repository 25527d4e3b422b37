#pragma once
// Glamoria's sounds: a sound group for every sound name the game plays (the numbered
// families correct_0..2 and board_fly_1..6 included) and the "default" music playlist,
// all synthesised by our own instruments.
#include "engine/audio/SoundBank.h"

namespace Game::App {

Engine::SoundBank GameSoundBank();

}  // namespace Game::App
