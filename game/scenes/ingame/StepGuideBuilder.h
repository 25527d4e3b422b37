#pragma once
// The step guide of the level scene: a panel in the top-left corner of the canvas with
// the five-nail overviews of the hand and of the foot (the one of the level's design is
// shown), drawn from the baked hand and foot pictures at a third of their size.
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/data/EDesignType.h"
#include "game/ingame/seams/UIMascotSeam.h"
#include "game/ingame/ui/ButtonStepGuide.h"
#include "game/ingame/ui/StepNailUI.h"

namespace Game {

// The panel's size when it is in; out, it is kStepGuideOutScale of that.
inline constexpr Engine::Vector2 kStepGuideSize{440, 580};
inline constexpr float kStepGuideOutScale = 0.6f;
// The overview draws the hand and foot pictures at this share of their size.
inline constexpr float kOverviewPictureScale = 1.0f / 3.0f;

// The guide's root object is the returned component's. `mascot` (may be none) comes in
// beside the overview while a nail is worked on.
ButtonStepGuide* BuildStepGuide(Engine::Canvas& canvas, Engine::Ref<UIMascotSeam> mascot);

// One overview (hand or foot) filling `parent`.
StepNailUI* BuildStepNailOverview(Engine::Transform& parent, EDesignType design,
                                  Engine::Ref<UIMascotSeam> mascot);

}  // namespace Game
