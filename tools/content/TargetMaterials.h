#pragma once
// The ready-made target materials of a level's nails, as the material recipe builds the
// finished layers: the polish (finished picture and colour table of its kind, its
// colour) and the pattern (its picture tiled the way the pattern slider at the target
// position tiles it, the solid table, the pattern colour). Each is stored as
// Levels/<level>/<nail>_polish and Levels/<level>/<nail>_pattern.
#include <string>

#include "engine/core/Math.h"
#include "game/data/EPatternType.h"
#include "game/data/MaterialAsset.h"
#include "game/data/NailLevelInfor.h"
#include "game/data/SpriteFactorySO.h"

namespace Tools::Content {

struct Tiling {
    Engine::Vector2 scale{1, 1};
    Engine::Vector2 offset{0, 0};
};

// The tiling of a pattern at slider position `value` on a nail whose shape has aspect
// (height / width) `aspect`: a Move pattern keeps its size (texels square across the
// width) and slides by value / 2 of its height; a Scale pattern zooms by value + 0.5
// about the nail's centre.
Tiling PatternTiling(Game::EPatternType type, float value, float aspect);

// "Levels/3/Level" and nail 2 -> "Levels/3/2_polish" (and "_pattern").
std::string TargetMaterialPath(const std::string& levelPath, int nail, const std::string& name);

// Builds both target materials of `nail` from its record (pattern picture `patternPicture`,
// empty for none) and gives them to it.
void MakeTargetMaterials(Game::NailLevelInfor& nail, const std::string& levelPath,
                         const Game::SpriteFactorySO& sprites, const std::string& patternPicture,
                         Game::EPatternType patternType, float aspect);

}  // namespace Tools::Content
