#pragma once
// What the step buttons and the pickers ask of the next-step hint of the guided design
// (NextStepTutorial, a scene singleton): point at the next step after a delay, or hide
// its pointing hand. NextStepTutorial derives from this; Find gives the one in the loaded
// scenes, or none while the scene has no tutorial.
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/data/ETutotialPosition.h"

namespace Game {

class NextStepTutorialSeam : public Engine::Component {
public:
    static NextStepTutorialSeam* Find() { return Engine::FindObjectOfType<NextStepTutorialSeam>(); }

    // Cancels a pending request; after `seconds` shows the hand for `position`.
    virtual void ShowNextTutorial(float seconds, ETutotialPosition position) = 0;
    virtual void HideHand() = 0;
};

}  // namespace Game
