/*
 * Keeps one delayed call at a time: enabling or Construct replaces it, ResetDestruct restarts it,
 * and OnDestroy kills it because its callback captures this.
 */
#include "framework/tween/AutoDestructObject.h"

#include "engine/core/World.h"
#include "engine/tween/DelayedCall.h"

namespace LFramework {

void AutoDestructObject::OnEnable() {
    StartTimer();
}

void AutoDestructObject::OnDestroy() {
    _tween.Kill();
}

void AutoDestructObject::Construct(float delay) {
    _delay = delay;
    StartTimer();
}

void AutoDestructObject::ResetDestruct() {
    _tween.Restart();
}

void AutoDestructObject::StartTimer() {
    // Without this, Construct after OnEnable would leave the earlier call running towards its old
    // delay.
    _tween.Kill();
    _tween = Engine::DelayedCall(_delay, [this] { Fire(); });
}

void AutoDestructObject::Fire() {
    if (_deactiveOnly) {
        gameObject().SetActive(false);
    } else {
        Engine::Destroy(&gameObject());
    }
}

}  // namespace LFramework
