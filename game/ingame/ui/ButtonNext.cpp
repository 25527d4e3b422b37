/*
 * Keeps the list of reachable steps and, on each step change, shows the button of the step this
 * arrow leads to. Start fills the list with all steps and each selected nail replaces it, so a
 * step change is answered from the latest selection. The Left arrow goes through ShowLeft, which
 * has more reasons to stay away.
 */
#include "game/ingame/ui/ButtonNext.h"

#include "engine/tween/DelayedCall.h"
#include "framework/events/Messenger.h"
#include "game/ingame/LevelMode.h"
#include "game/ingame/ui/GuidedDesign.h"

namespace Game {

using LFramework::Messenger;

void ButtonNext::Start() {
    // Zero scale keeps the arrow out of sight until something scales it up.
    if (container) container->transform().SetLocalScale({0, 0, 0});
    availableNextButtons = StepArrows::AllSteps(tutorialNextButtons);
    MessengerBehaviour::Start();
}

void ButtonNext::OnDestroy() {
    showTween.Kill();
    MessengerBehaviour::OnDestroy();
}

void ButtonNext::AddListener() {
    if (IsLevelMode()) return;
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &ButtonNext::OnSelectNail});
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep, {this, &ButtonNext::OnChangeStep});
    Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &ButtonNext::OnShowUI});
}

void ButtonNext::RemoveListener() {
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &ButtonNext::OnSelectNail});
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &ButtonNext::OnChangeStep});
    Messenger::RemoveListener<bool>(GameEvent::ShowUI, {this, &ButtonNext::OnShowUI});
}

void ButtonNext::OnSelectNail(NailLevelInfor target) {
    availableNextButtons = StepArrows::ReachableSteps(tutorialNextButtons, target.ID());
    // Dropping the earlier delay leaves one pending entry when nails are selected in quick
    // succession.
    showTween.Kill();
    showTween = Engine::DelayedCall(kShowDelaySeconds, [this] { PlayIn(); });
}

void ButtonNext::OnChangeStep(EIngameState state) {
    // Clears the previous step's button before any early return, so Finish and Pause leave none
    // showing.
    StepArrows::HideButtons(tutorialNextButtons);
    if (state == EIngameState::Finish || state == EIngameState::Pause) {
        PlayOut();
        return;
    }
    if (direction == EDirection::Left) {
        ShowLeft(state);
        return;
    }
    StepArrows::ShowButtonFor(tutorialNextButtons,
                              StepArrows::Target(availableNextButtons, state, direction));
}

// The previous arrow stays away during the guided design and at Drawing, the first work step. Both
// cases switch the container off, so later steps must switch it on again before the slide-in.
void ButtonNext::ShowLeft(EIngameState state) {
    if (!IsTutorialOver()) {
        if (container) container->SetActive(false);
        return;
    }
    if (state == EIngameState::Drawing) {
        if (container) container->SetActive(false);
        PlayOut();
        return;
    }
    if (container) container->SetActive(true);
    PlayIn();
    StepArrows::ShowButtonFor(tutorialNextButtons,
                              StepArrows::Target(availableNextButtons, state, direction));
}

void ButtonNext::OnShowUI(bool value) {
    if (value) {
        PlayIn();
    } else {
        PlayOut();
    }
}

void ButtonNext::PlayIn() {
    if (uiTween) uiTween->GoIn();
}

void ButtonNext::PlayOut() {
    if (uiTween) uiTween->GoOut();
}

}  // namespace Game
