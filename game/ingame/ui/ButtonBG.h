#pragma once
// The background button: each click shows the next background of the design scene.
// Once the player has been asked for a rating, a click also asks for an interstitial,
// which the ad facade shows or skips by its own capping.
#include "game/ingame/ui/ButtonUIIngame.h"

namespace Game {

class ButtonBG : public ButtonUIIngame {
public:
    // The background chosen last.
    int id = 0;

    void OnClick() override;
};

}  // namespace Game
