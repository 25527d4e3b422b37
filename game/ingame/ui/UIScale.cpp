/*
 * Animates the container's scale from its current value and reports through a before and an after
 * signal, while the Force calls set the scale at once and raise neither.
 */
#include "game/ingame/ui/UIScale.h"

#include "engine/tween/TransformTweens.h"

namespace Game {

Engine::Tween UIScale::GoIn() {
    beforeIn.Raise();
    moveTween.Kill();
    return ScaleTo(finalValue, inEase, afterIn);
}

Engine::Tween UIScale::GoOut() {
    moveTween.Kill();
    beforeOut.Raise();
    return ScaleTo(startValue, outEase, afterOut);
}

void UIScale::ForceIn() {
    if (container) container->SetLocalScale(finalValue);
}

void UIScale::ForceOut() {
    if (container) container->SetLocalScale(startValue);
}

void UIScale::OnDestroy() {
    moveTween.Kill();
}

Engine::Tween UIScale::ScaleTo(Engine::Vector3 end, Engine::Ease ease, Engine::Signal<>& onDone) {
    if (!container) return {};
    // The captured signal belongs to this component, which is why OnDestroy kills the tween.
    moveTween = Engine::DOScale(*container, end, tweenTime).SetEase(ease).OnComplete([&onDone] {
        onDone.Raise();
    });
    return moveTween;
}

}  // namespace Game
