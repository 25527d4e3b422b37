/*
 * Keeps one next-step hint, either waiting in delayCall or shown. ShowNextTutorial delays
 * ShowHand, which points the mask at nextButton, and HideHand undoes whichever stage was reached.
 */
#include "game/tutorial/NextStepTutorial.h"

#include "engine/tween/DelayedCall.h"
#include "game/ingame/EnumText.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

void NextStepTutorial::ShowNextTutorial(float seconds, ETutotialPosition position) {
    KillDelayCall();
    delayCall = Engine::DelayedCall(seconds, [this, position] { ShowHand(position); });
}

void NextStepTutorial::ShowHand(ETutotialPosition position) {
    eTutotialPosition = position;
    AnalyticsEvents::StartTutorial(position);
    if (maskUI && nextButton) maskUI->ShowHandAt(nextButton->Position());
}

void NextStepTutorial::HideHand() {
    // A step button clicked before the hand came up: the step it was for is behind.
    KillDelayCall();
    // Without this, a click with no hand up would report a completion and hide a mask raised by
    // another hint.
    if (eTutotialPosition == ETutotialPosition::None) return;
    AnalyticsEvents::CompleteTutorial(eTutotialPosition);
    if (maskUI) maskUI->HideCanvas();
    eTutotialPosition = ETutotialPosition::None;
}

void NextStepTutorial::KillDelayCall() {
    delayCall.Kill();
}

}  // namespace Game
