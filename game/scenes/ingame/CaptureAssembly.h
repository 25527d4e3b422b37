#pragma once
// The capture parts of the ingame scenes: the capture package and the photograph staging
// on the driver's object, and the free design's capture button.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ingame/CaptureRoutines.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/ui/ButtonCapture.h"

namespace Game {

// The picture: portrait 1080 x 1920 PNG named after the moment it was taken, in the data
// folder's pictures folder.
inline constexpr int kPictureWidth = 1080;
inline constexpr int kPictureHeight = 1920;
inline constexpr const char* kPictureNamePattern = "Glamoria_{time}.png";
// The capture button's place: the top-left corner of the 1080 x 1920 canvas (the home
// and hide-interface buttons have the top-right one).
inline constexpr Engine::Vector2 kButtonCaptureSize{200, 210};
inline constexpr Engine::Vector2 kButtonCapturePosition{40, -40};
// Past the left edge: where it waits while a nail is worked on.
inline constexpr float kButtonCaptureOutX = -kButtonCaptureSize.x - 60;

// Adds the capture package and the staging to the driver's object and sets both on the
// driver; call it before the scene's first frame (the driver listens for pictures when it
// starts). `cameras` are the ones in the picture: the set's world cameras, so neither the
// screen controls nor the flash overlay show in it.
CaptureRoutines& BuildCapture(IngameManager& driver, const std::vector<Engine::Camera*>& cameras);

// The capture button under `canvas` (an object of the 1080 x 1920 canvas), wired to its
// click.
ButtonCapture& BuildButtonCapture(Engine::GameObject& canvas);

}  // namespace Game
