#pragma once
// The next-step hint of the guided design: once a step is complete, the mask's hand
// points at the next-step button; any step-button click takes it away. Its positions are
// not recorded as done: they come up whenever their trigger fires. A new request, and a
// step-button click, cancel the one still waiting.
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ingame/seams/NextStepTutorialSeam.h"
#include "game/tutorial/MaskUI.h"

namespace Game {

class NextStepTutorial : public NextStepTutorialSeam {
public:
    // Set in the scene.
    Engine::Ref<Engine::Transform> nextButton;
    Engine::Ref<MaskUI> maskUI;

    void ShowNextTutorial(float seconds, ETutotialPosition position) override;
    void ShowHand(ETutotialPosition position);
    void HideHand() override;
    void KillDelayCall();

    // The position shown, None when the hand is down.
    ETutotialPosition Shown() const { return eTutotialPosition; }

protected:
    void OnDestroy() override { KillDelayCall(); }
    bool WantsFrameCalls() const override { return false; }

private:
    ETutotialPosition eTutotialPosition = ETutotialPosition::None;
    Engine::Tween delayCall;
};

}  // namespace Game
