#pragma once
// The praise flourish of the design scene: a praise word that springs up in the middle
// of the camera's view, drawn over the nails. Its rises and drops are sized to the
// camera's view.
#include "engine/render/Camera.h"
#include "game/ingame/ui/ComboController.h"

namespace Game {

ComboController* BuildComboController(const Engine::Camera& camera);

}  // namespace Game
