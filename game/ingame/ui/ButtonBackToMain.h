#pragma once
// The home button of the design scenes: covers the screen and loads the home scene.
#include "game/ingame/ui/ButtonIngameFunction.h"

namespace Game {

class ButtonBackToMain : public ButtonIngameFunction {
public:
    // Scene-bound to the button.
    void BackToMain();
};

}  // namespace Game
