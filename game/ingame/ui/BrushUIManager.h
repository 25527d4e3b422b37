#pragma once
// The brush buttons' panel in the free design: it slides in for the drawing step and out
// for any other. In the level mode it never slides in.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/ingame/ui/UIMove.h"

namespace Game {

class BrushUIManager : public MessengerBehaviour {
public:
    // Set in the scene: the panel and its slide.
    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<UIMove> uiMove;

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeStep(EIngameState state);
};

}  // namespace Game
