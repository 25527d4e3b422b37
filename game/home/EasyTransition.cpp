/*
 * Plays the cover and icon tweens one after the other in a single sequence, which StartSequence
 * replaces on each call. With the default effectTime, GoIn lasts 0.625 seconds and GoOut 0.75.
 */
#include "game/home/EasyTransition.h"

#include "engine/tween/TransformTweens.h"

namespace Game {

void EasyTransition::StartSequence() {
    sequence.Kill();
    sequence = Engine::Sequence::Create().SetTarget(this);
    // The canvas must be on before either direction can be seen.
    if (canvas) canvas->SetEnabled(true);
}

void EasyTransition::GoIn() {
    StartSequence();
    if (scaleTrans) sequence.Append(Engine::DOScale(*scaleTrans, kCoveredScale, effectTime));
    if (iconTrans) {
        sequence.Append(
            Engine::DOScale(*iconTrans, 1.0f, effectTime * 0.25f).SetEase(Engine::Ease::OutBack));
    }
}

void EasyTransition::GoOut() {
    StartSequence();
    if (iconTrans) {
        sequence.Append(
            Engine::DOScale(*iconTrans, 0.0f, effectTime * 0.5f).SetEase(Engine::Ease::InBack));
    }
    if (scaleTrans) sequence.Append(Engine::DOScale(*scaleTrans, kOpenScale, effectTime));
}

}  // namespace Game
