#pragma once
// The free design's step arrows on the step tabs' bar: like ButtonNext, but they keep
// the buttons they showed before, show their background only on the painting, pattern
// and sticker steps, and never animate. In the level mode they listen to nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/ui/EDirection.h"
#include "game/ingame/ui/TutorialNextButton.h"

namespace Game {

class FDButtonNext : public MessengerBehaviour {
public:
    // Set in the scene.
    std::vector<TutorialNextButton> tutorialNextButtons;
    Engine::Ref<Engine::GameObject> container;
    EDirection direction = EDirection::Right;
    Engine::Ref<Engine::GameObject> BG;

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectNail(NailLevelInfor target);
    void OnChangeStep(EIngameState state);

protected:
    void Start() override;

private:
    std::vector<EIngameState> availableNextButtons;
};

}  // namespace Game
