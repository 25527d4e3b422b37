#pragma once
// Dressing a mascot puppet as one of the configured mascots.
#include "engine/anim/PuppetAnimation.h"
#include "game/data/MascotInfor.h"

namespace Game {

// The configured mascot of that number, or none (logged).
const MascotInfor* FindMascot(int id);
// The puppet wears the skin of mascot `id` and starts again from rest with no clip
// playing; a number that names no mascot leaves the skin as it is.
void WearMascot(Engine::PuppetAnimation& puppet, int id);

}  // namespace Game
