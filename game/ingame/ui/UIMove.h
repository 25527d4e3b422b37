#pragma once
// Brings a rectangle in by moving its anchored position from `startValue` (out) to
// `finalValue` (in), on the axes it uses, and out again.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class UIMove : public UITween {
public:
    // Anchored positions out and in (x and y are used).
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

    Engine::Tween GoIn() override;
    Engine::Tween GoOut() override;
    void ForceIn() override;
    void ForceOut() override;

protected:
    void OnDestroy() override { moveTween.Kill(); }

private:
    // Tweens the used axes towards `end`; none when no axis is used.
    Engine::Tween MoveTo(Engine::Vector3 end, Engine::Ease ease, Engine::Signal<>& onDone);
    void Jump(Engine::Vector3 to);

    Engine::Tween moveTween;
};

}  // namespace Game
