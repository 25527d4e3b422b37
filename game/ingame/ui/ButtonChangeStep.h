#pragma once
// A step button: takes the selected nail to its step (painting, pattern, sticker, icon
// or finish) unless the nail is there already.
#include "engine/core/Component.h"
#include "game/data/EIngameState.h"

namespace Game {

class ButtonChangeStep : public Engine::Component {
public:
    // Set in the scene: the step it leads to.
    EIngameState ingameState = EIngameState::Drawing;

    // Scene-bound to the button.
    void OnClick();
    // Points the guided design's hint at this button.
    void ShowTutorial();

protected:
    bool WantsFrameCalls() const override { return false; }
};

// A step that a step button may lead to.
bool IsWorkStep(EIngameState state);

}  // namespace Game
