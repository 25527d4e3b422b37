#pragma once
// The look buttons of the design scene, as the scene holds them: a row along the bottom
// of the 1080 x 1920 portrait canvas, resting on the banner below the set, with the
// nail-shape, skin, background and hand-colour buttons, on a panel that moves down out
// of view once the player works on a nail. Each button slides down on its own when a nail
// is selected; all come back when the set has returned to the overview.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ingame/ui/ButtonBG.h"
#include "game/ingame/ui/ButtonNailType.h"
#include "game/ingame/ui/ButtonSkin.h"
#include "game/ingame/ui/IngameHandBGManager.h"

namespace Game {

struct LookButtons {
    Engine::GameObject* root = nullptr;  // the panel
    IngameHandBGManager* panel = nullptr;
    ButtonNailType* nailType = nullptr;
    ButtonSkin* skin = nullptr;
    ButtonBG* background = nullptr;
    Engine::GameObject* handColor = nullptr;  // the panel's ChangeHandColor
};

// The row's middle across, from the canvas's middle: the level scene stands it right of
// the mascot's corner; the free design, which has no mascot, centres it.
inline constexpr float kLookButtonsBesideMascotX = 100;
LookButtons BuildLookButtons(Engine::Canvas& canvas, float x = 0);

}  // namespace Game
