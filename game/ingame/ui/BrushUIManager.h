#pragma once
// The brush buttons' panel in the free design: it slides in for the drawing step and out
// for any other. In the level mode it never slides in.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"

namespace Game {

class BrushUIManager : public MessengerBehaviour {
public:
    // Set in the scene: the panel and its anchored positions out of and on the screen.
    Engine::Ref<Engine::RectTransform> container;
    Engine::Vector2 outPosition{0, 0};
    Engine::Vector2 inPosition{0, 0};
    float tweenTime = 0.3f;

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeStep(EIngameState state);

protected:
    void OnDestroy() override;

private:
    void SlideTo(Engine::Vector2 position);

    Engine::Tween slide;
};

}  // namespace Game
