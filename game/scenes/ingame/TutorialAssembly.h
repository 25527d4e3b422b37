#pragma once
// The guided design's parts of the design scenes: the focus mask on a canvas of its own
// over everything (popups too), the demonstrations (drawing, turning, pinching) on a
// canvas over the zoomed nail, and in the free design the next-step hint and the per-nail
// controllers, which point at the step tabs and the next arrow.
#include "engine/render/Camera.h"
#include "game/scenes/ingame/NailSetBuilder.h"
#include "game/scenes/ingame/NavigationBuilder.h"
#include "game/tutorial/MaskUI.h"

namespace Game::Scenes {

// Above the overlay canvas and its popups.
inline constexpr int kMaskCanvasOrder = 60;
// Above the controls and the navigation, below the overlay.
inline constexpr int kDemonstrationCanvasOrder = 20;

// The mask and the demonstrations, for either scene. With `openingVeil` (the guided
// design) the screen is veiled from the start until the first hint points.
MaskUI* BuildTutorialMask(Engine::Camera& camera, bool openingVeil);
// `zoomedNailAt`: where the scene's close-ups bring the nail being worked on, in canvas
// units from the screen's centre.
void BuildDemonstrations(Engine::Vector2 zoomedNailAt);
// The free design's next-step hint and controllers, for the nails of `hand`.
void BuildGuidedDesign(MaskUI& mask, const NailSetParts& hand, const FreeDesignStepControls& steps);

}  // namespace Game::Scenes
