#pragma once
// The background picture of the design scene: a child of the scene camera, behind
// everything it draws and sized to cover its whole view of a 9:16 portrait screen,
// with the manager that shows the background ChangeBG names.
#include "engine/render/Camera.h"
#include "game/ingame/IngameBGManager.h"

namespace Game {

IngameBGManager* BuildIngameBackground(Engine::Camera& camera);

}  // namespace Game
