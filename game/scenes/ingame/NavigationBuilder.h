#pragma once
// The navigation controls of the design scenes on the 1080 x 1920 canvas.
// - Level and free design: the home button in the top-right corner (on the whole set),
//   the back-to-hand button in the same place (while a nail is worked on), the hide-UI
//   button below them, and a UIIngameManager holding the home button's slide. The step
//   guide has the top-left corner.
// - Free design: the step tabs (paint, pattern, sticker, finish) along the bottom and
//   the previous and next arrows at their ends, in one row above the banner ad.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/ingame/ui/ButtonBackToMain.h"
#include "game/ingame/ui/ButtonBackToTotal.h"
#include "game/ingame/ui/ButtonHideUI.h"
#include "game/ingame/ui/ButtonNext.h"
#include "game/ingame/ui/FDButtonChangeStep.h"
#include "game/ingame/ui/UIIngameManager.h"

namespace Game {

// Where the home and back-to-hand buttons stand when in (from the top-right corner),
// and the x they slide out to.
inline constexpr Engine::Vector2 kCornerButtonPosition{-120, -114};
inline constexpr float kCornerButtonOutX = 200;
// The navigation buttons' size, and the hide-interface button's place below the corner
// (the pickers' strips stand below it).
inline constexpr Engine::Vector2 kNavigationButtonSize{160, 168};
inline constexpr Engine::Vector2 kHideUIButtonPosition{-120, -300};

struct IngameNavigation {
    ButtonBackToMain* home = nullptr;
    ButtonBackToTotal* backToTotal = nullptr;
    ButtonHideUI* hideUI = nullptr;
    UIIngameManager* uiManager = nullptr;
};

// `canvasesToHide` are the canvases the hide-UI button switches off and on (not the one
// it is on).
IngameNavigation BuildIngameNavigation(Engine::Canvas& canvas,
                                       std::vector<Engine::Ref<Engine::Canvas>> canvasesToHide);

struct FreeDesignStepControls {
    std::vector<FDButtonChangeStep*> tabs;  // paint, pattern, sticker, finish
    ButtonNext* previous = nullptr;
    ButtonNext* next = nullptr;
};

FreeDesignStepControls BuildFreeDesignStepControls(Engine::Canvas& canvas);

}  // namespace Game
