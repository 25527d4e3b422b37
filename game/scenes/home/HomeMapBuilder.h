#pragma once
// Builds the home row: one map per entry of the maps' content, side by side, each with
// its background and its collection boards (a grid of polish, pattern or sticker cells).
#include <vector>

#include "engine/core/Transform.h"
#include "game/home/MapUI.h"

namespace Game::Scenes {

// The maps in real-index order, under `root`.
std::vector<MapUI*> BuildHomeMaps(Engine::Transform& root);

}  // namespace Game::Scenes
