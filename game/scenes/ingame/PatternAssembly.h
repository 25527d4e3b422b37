#pragma once
// The pattern component of one nail of a set.
#include "game/data/EDesignType.h"
#include "game/ingame/Nail.h"
#include "game/ingame/PatternUI.h"

namespace Game {

// Adds the pattern component to the nail's pattern layer (whose mesh and scale must be in
// place) and sets it on the nail.
PatternUI& BuildPatternUI(Nail& nail, EDesignType designType);

}  // namespace Game
