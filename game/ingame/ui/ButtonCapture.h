#pragma once
// The capture button of the free design: a press photographs the design and saves the
// picture. The player's first capture also ends the guided design and returns home; later
// ones keep the player in the scene. It can also point the capture hint at itself once the
// player has worked on every nail. Like the other ingame buttons, it slides out when a
// nail is selected.
#include "game/ingame/ui/ButtonUIIngame.h"

namespace Game {

class ButtonCapture : public ButtonUIIngame {
public:
    // The ever-selected nails that make the capture hint worth showing: more than four.
    static constexpr int kNailsBeforeHint = 4;

    // Bound to the button's click in the scene.
    void OnClick() override;
    // The capture hint, when the button is shown in the free design, every nail has been
    // selected once and the capture tutorial is not done yet.
    void ShowTutorial();
};

}  // namespace Game
