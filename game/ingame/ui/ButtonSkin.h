#pragma once
// The skin button: each click shows the next skin colour of the hand (or foot).
#include "game/ingame/ui/ButtonUIIngame.h"

namespace Game {

class ButtonSkin : public ButtonUIIngame {
public:
    // The skin chosen last.
    int id = 0;

    void OnClick() override;
};

}  // namespace Game
