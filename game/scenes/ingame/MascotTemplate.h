#pragma once
// The mascot of the level scene, in the lower left corner of the 1080 x 1920 portrait
// canvas, standing on the baked mascot puppet.
#include "engine/ui/Canvas.h"
#include "game/data/AuthoredContent.h"
#include "game/ingame/ui/UIMascot.h"

namespace Game {

UIMascot* BuildMascot(Engine::Canvas& canvas);

}  // namespace Game
