#pragma once
// A step tab of the free design: painting, pattern and sticker open their picker popups,
// finish finishes the nail. The tab of the current step shows its active (green) look,
// the others their inactive (red) look. In the level mode it listens to nothing.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/data/ETutotialPosition.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class FDButtonChangeStep : public MessengerBehaviour {
public:
    static constexpr float kShowDelaySeconds = 0.5f;

    // Set in the scene.
    EIngameState ingameState = EIngameState::Drawing;
    Engine::Ref<Engine::GameObject> redBG;
    Engine::Ref<Engine::GameObject> greenBG;
    std::vector<Engine::Ref<FDButtonChangeStep>> others;
    Engine::Ref<UITween> uiTween;
    Engine::Ref<Engine::GameObject> container;

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectNail(NailLevelInfor target);
    void OnChangeStep(EIngameState state);

    // Scene-bound to the tab.
    void OnClick();
    void ShowTutorial();
    void ShowTutoriaPaint();
    // The picker popup has closed: every tab shows whether it is the current step.
    void ReloadUIByState();

    // The active (green) or inactive (red) look.
    void ShowLook(bool active);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Opens the picker of this tab's step; the tutorial position it completes, if any.
    std::optional<ETutotialPosition> Open();
    void OpenPopup(const Engine::Template* popup);
    void ShowLookByState(EIngameState state);

    Engine::Tween tween;
};

}  // namespace Game
