#pragma once
// The mascot of the level scene, in the lower left corner of the 1080 x 1920 portrait
// canvas, standing on the baked mascot puppet.
#include <string>

#include "engine/anim/PuppetAnimation.h"
#include "engine/ui/Canvas.h"
#include "game/data/AuthoredContent.h"
#include "game/ingame/ui/UIMascot.h"

namespace Game {

UIMascot* BuildMascot(Engine::Canvas& canvas);

// A child object `name` of `parent` at `scale` playing the baked puppet of `file`, its
// sprites from the bake (a puppet that does not load is logged and shows nothing).
Engine::PuppetAnimation* AddPuppet(Engine::Transform& parent, const std::string& name,
                                   std::string_view file, float scale);

}  // namespace Game
