#pragma once
// The reward presentation's part of the home scene: the darkening overlay, the gift box
// and the ring's anchor on the map camera, the fly items and the link effect of the
// scene's object pool, the flight manager, and the presentation driver.
#include "engine/gesture/CameraDrag.h"
#include "engine/render/Camera.h"
#include "game/home/CameraFlowItems.h"
#include "game/home/MapsManager.h"
#include "game/home/ScrollManager.h"

namespace Game::Scenes {

CameraFlowItems* BuildHomeReward(Engine::Camera& camera, ScrollManager& scroller,
                                 MapsManager& maps);

}  // namespace Game::Scenes
