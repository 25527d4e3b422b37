#pragma once
// What the step buttons ask of the next-step hint of the guided design (NextStepTutorial,
// a scene singleton): hide its pointing hand. NextStepTutorial derives from this; Find
// gives the one in the loaded scenes, or none while the scene has no tutorial.
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Game {

class NextStepTutorialSeam : public Engine::Component {
public:
    static NextStepTutorialSeam* Find() { return Engine::FindObjectOfType<NextStepTutorialSeam>(); }

    virtual void HideHand() = 0;
};

}  // namespace Game
