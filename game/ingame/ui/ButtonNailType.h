#pragma once
// The nail-shape button: each click gives every nail the next mask of the design's mask
// list (fingernails or toenails).
#include "game/ingame/ui/ButtonUIIngame.h"

namespace Game {

class ButtonNailType : public ButtonUIIngame {
public:
    // The mask chosen last.
    int id = 0;

    void OnClick() override;
};

}  // namespace Game
