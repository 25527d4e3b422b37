#pragma once
// The mascot of the level scene, in the lower left corner of the 1080 x 1920 portrait
// canvas, standing on the baked mascot puppet.
#include "engine/ui/Canvas.h"
#include "game/ingame/ui/UIMascot.h"

namespace Game {

inline constexpr std::string_view kMascotPuppet = "Art/puppets/mascot.json";

UIMascot* BuildMascot(Engine::Canvas& canvas);

}  // namespace Game
