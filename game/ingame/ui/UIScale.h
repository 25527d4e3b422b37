#pragma once
// Scales its container between two local scales: startValue out (usually nothing),
// finalValue in.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class UIScale : public UITween {
public:
    // Set in the scene.
    Engine::Vector3 startValue{0, 0, 0};
    Engine::Vector3 finalValue{1, 1, 1};
    Engine::Ease inEase = Engine::Ease::OutSine;
    Engine::Ease outEase = Engine::Ease::OutSine;
    Engine::Signal<> beforeIn;
    Engine::Signal<> afterIn;
    Engine::Signal<> beforeOut;
    Engine::Signal<> afterOut;

    Engine::Tween GoIn() override;
    Engine::Tween GoOut() override;
    void ForceIn() override;
    void ForceOut() override;

protected:
    void OnDestroy() override;

private:
    Engine::Tween ScaleTo(Engine::Vector3 end, Engine::Ease ease, Engine::Signal<>& onDone);

    Engine::Tween moveTween;
};

}  // namespace Game
