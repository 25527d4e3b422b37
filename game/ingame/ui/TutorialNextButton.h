#pragma once
// One step that a step arrow can lead to, with the step button shown for it, and the
// lookups the arrows share: the steps reachable on a nail and the step an arrow offers.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/EIngameState.h"
#include "game/ingame/ui/EDirection.h"

namespace Game {

struct TutorialNextButton {
    EIngameState tutorialStep = EIngameState::None;
    Engine::Ref<Engine::GameObject> buttonNext;
};

namespace StepArrows {

// The step of every entry, in list order.
std::vector<EIngameState> AllSteps(const std::vector<TutorialNextButton>& entries);
// The steps an arrow may offer on nail `nailIndex`: all of them once the guided design
// is over, else the steps of that nail's tutorial record (all of them for a nail
// without one).
std::vector<EIngameState> ReachableSteps(const std::vector<TutorialNextButton>& entries,
                                         int nailIndex);
// Right: the first available step after `state`; Left: the last one before it; `state`
// itself when there is none.
EIngameState Target(const std::vector<EIngameState>& available, EIngameState state,
                    EDirection direction);
// Shows the button of the first entry for `step`, if any.
void ShowButtonFor(const std::vector<TutorialNextButton>& entries, EIngameState step);
void HideButtons(const std::vector<TutorialNextButton>& entries);

}  // namespace StepArrows

}  // namespace Game
