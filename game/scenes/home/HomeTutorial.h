#pragma once
// The home screen's first hint: the pointing hand at the free-design button, the dark
// cover that follows the camera, and what it holds still while it shows (the map's drag,
// the other design buttons, the level panel).
#include "engine/gesture/CameraDrag.h"
#include "engine/render/Camera.h"
#include "game/home/DesignButton.h"
#include "game/home/HomeLevel.h"
#include "game/tutorial/ClubDeasignHand.h"

namespace Game::Scenes {

ClubDeasignHand* BuildClubDeasignHand(DesignButton& design, HomeLevel& level,
                                      Engine::Camera& camera, Engine::CameraDrag& drag);

}  // namespace Game::Scenes
