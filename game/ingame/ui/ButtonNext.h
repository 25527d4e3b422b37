#pragma once
// The next and previous step arrows of the free design: each shows the step button of
// the step it leads to (the entries' buttons are ButtonChangeSteps). During the guided
// design the previous arrow stays away and the next arrow offers only the steps of the
// nail's tutorial record. In the level mode the arrows listen to nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/ui/EDirection.h"
#include "game/ingame/ui/TutorialNextButton.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class ButtonNext : public MessengerBehaviour {
public:
    static constexpr float kShowDelaySeconds = 0.5f;

    // Set in the scene.
    std::vector<TutorialNextButton> tutorialNextButtons;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<UITween> uiTween;
    EDirection direction = EDirection::Right;

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectNail(NailLevelInfor target);
    void OnChangeStep(EIngameState state);
    void OnShowUI(bool value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayIn();
    void PlayOut();
    void ShowLeft(EIngameState state);

    // The steps currently reachable; kept from one selection to the next.
    std::vector<EIngameState> availableNextButtons;
    Engine::Tween showTween;
};

}  // namespace Game
