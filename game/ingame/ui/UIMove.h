#pragma once
// Slides its container between two anchored positions: startValue is out of view,
// finalValue in place. Only the axes in use move.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class UIMove : public UITween {
public:
    // Set in the scene (x and y are used).
    Engine::Vector3 startValue{0, 0, 0};
    Engine::Vector3 finalValue{0, 0, 0};
    bool useX = false;
    bool useY = true;
    Engine::Ease easeIn = Engine::Ease::OutSine;
    Engine::Ease easeOut = Engine::Ease::OutSine;
    Engine::Signal<> beforeIn;
    Engine::Signal<> onInDone;
    Engine::Signal<> beforeOut;
    Engine::Signal<> onOutDone;

    // Using neither axis, no tween starts (the handle is inactive).
    Engine::Tween GoIn() override;
    Engine::Tween GoOut() override;
    void ForceIn() override;
    void ForceOut() override;

protected:
    void OnDestroy() override;

private:
    Engine::Tween MoveTo(Engine::Vector3 end, Engine::Ease ease, Engine::Signal<>& onDone);
    void JumpTo(Engine::Vector3 end);

    Engine::Tween moveTween;
};

}  // namespace Game
