/*
 * Raises the before signal, replaces a running slide with one to the target, and raises the done
 * signal when that slide completes. With a single tween handle, a new call takes over from
 * wherever the container is.
 */
#include "game/ingame/ui/UIMove.h"

#include "engine/ui/UITweens.h"

namespace Game {

Engine::Tween UIMove::GoIn() {
    beforeIn.Raise();
    moveTween.Kill();
    return MoveTo(finalValue, easeIn, onInDone);
}

Engine::Tween UIMove::GoOut() {
    moveTween.Kill();
    beforeOut.Raise();
    return MoveTo(startValue, easeOut, onOutDone);
}

void UIMove::ForceIn() {
    JumpTo(finalValue);
}

void UIMove::ForceOut() {
    JumpTo(startValue);
}

void UIMove::OnDestroy() {
    moveTween.Kill();
}

Engine::Tween UIMove::MoveTo(Engine::Vector3 end, Engine::Ease ease, Engine::Signal<>& onDone) {
    // The before signal has been raised by now, but with nothing to move the done signal does not
    // follow.
    if (!container || (!useX && !useY)) return {};
    Engine::RectTransform& rect = *container;
    if (useX && useY) {
        moveTween = Engine::DOAnchorPos(rect, {end.x, end.y}, tweenTime);
    } else if (useX) {
        moveTween = Engine::DOAnchorPosX(rect, end.x, tweenTime);
    } else {
        moveTween = Engine::DOAnchorPosY(rect, end.y, tweenTime);
    }
    // The callback refers to a signal of this component, so OnDestroy has to kill the tween.
    moveTween.SetEase(ease).OnComplete([&onDone] { onDone.Raise(); });
    return moveTween;
}

void UIMove::JumpTo(Engine::Vector3 end) {
    if (!container) return;
    Engine::Vector2 at = container->AnchoredPosition();
    if (useX) at.x = end.x;
    if (useY) at.y = end.y;
    container->SetAnchoredPosition(at);
}

}  // namespace Game
