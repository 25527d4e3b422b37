#pragma once
// The step guide of the level mode: the panel holding the five-nail overview of the
// level's hand or foot. It drops in when the loading cover has gone, stays for two
// seconds and goes back up; a tap brings it in again. In the free design it is hidden
// and listens to nothing.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/LevelInforDataSO.h"
#include "game/ingame/ui/StepNailUI.h"
#include "game/ingame/ui/UIMove.h"
#include "game/ingame/ui/UIScale.h"

namespace Game {

class ButtonStepGuide : public MessengerBehaviour {
public:
    static constexpr Engine::Vector2 kInPosition{30, -20};
    static constexpr Engine::Vector2 kOutPosition{30, -211};
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kShowSeconds = 2;

    // Set in the scene.
    Engine::Ref<UIScale> uiScale;
    Engine::Ref<UIMove> uiMove;
    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<StepNailUI> hand;
    Engine::Ref<StepNailUI> foot;
    Engine::Ref<Engine::RectTransform> self;

    void AddListener() override;
    void RemoveListener() override;
    void OnLevelStart(const LevelInforDataSO* level);
    void OnHideLoadingDone();
    void OnShowUI(bool value);

    // Scene-bound.
    void GoIn();
    void GoOut();
    // In, and out again two seconds later (after the loading cover, and on a tap).
    void ShowForAWhile();
    void SetScaleX(float value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Sequence sequence;
    Engine::Tween pendingGoOut;
};

}  // namespace Game
