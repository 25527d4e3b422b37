/*
 * Keeps a list of the steps that can be reached and, on each change of step, shows the button
 * leading to the neighbouring one in the arrow's direction. The list holds all steps until a nail
 * is selected and is then narrowed to that nail, so SelectNail has to arrive before the ChangeStep
 * that relies on it.
 */
#include "game/ingame/ui/FDButtonNext.h"

#include "framework/events/Messenger.h"
#include "game/ingame/LevelMode.h"
#include "game/ingame/ui/GuidedDesign.h"

namespace Game {

using LFramework::Messenger;

void FDButtonNext::Start() {
    availableNextButtons = StepArrows::AllSteps(tutorialNextButtons);
    MessengerBehaviour::Start();
}

void FDButtonNext::AddListener() {
    if (IsLevelMode()) return;
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &FDButtonNext::OnSelectNail});
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &FDButtonNext::OnChangeStep});
}

void FDButtonNext::RemoveListener() {
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &FDButtonNext::OnSelectNail});
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &FDButtonNext::OnChangeStep});
}

void FDButtonNext::OnSelectNail(NailLevelInfor target) {
    availableNextButtons = StepArrows::ReachableSteps(tutorialNextButtons, target.ID());
}

void FDButtonNext::OnChangeStep(EIngameState state) {
    if (BG) {
        BG->SetActive(state == EIngameState::Drawing || state == EIngameState::Pattern ||
                      state == EIngameState::Sticker);
    }
    // Finish and Pause change only the background; the buttons stay as they were.
    if (state == EIngameState::Finish || state == EIngameState::Pause) return;
    if (direction == EDirection::Left) {
        // A back arrow has nothing before Drawing, and it stays out of use until five nails are
        // finished. Both cases leave before the container is switched on.
        if (state == EIngameState::Drawing || !IsTutorialOver()) return;
        if (container) container->SetActive(true);
    }
    StepArrows::ShowButtonFor(tutorialNextButtons,
                              StepArrows::Target(availableNextButtons, state, direction));
}

}  // namespace Game
