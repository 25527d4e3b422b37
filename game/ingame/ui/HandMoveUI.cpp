/*
 * Builds the hint hand's motion as one sequence that starts from a known pose. Play and
 * AutoDestroy both kill the running sequence before ResetHand, because a live tween would write
 * over the position and scale just set.
 */
#include "game/ingame/ui/HandMoveUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

void HandMoveUI::ResetHand() {
    if (!moveTrans) return;
    if (fromTrans) moveTrans->SetLocalPosition(fromTrans->LocalPosition());
    moveTrans->SetLocalScale({0, 0, 0});
}

void HandMoveUI::Play(bool loop, std::function<void()> onComplete) {
    sequence.Kill();
    // With no hand to move nothing is started, and onComplete is not called.
    if (!moveTrans) return;
    ResetHand();
    moveTrans->gameObject().SetActive(true);
    // Read after ResetHand, so without a toTrans the hand pops up and away on its starting spot.
    const Engine::Vector3 to = toTrans ? toTrans->LocalPosition() : moveTrans->LocalPosition();
    sequence = Engine::Sequence::Create();
    // With a moveTime of 1 a single play lasts 0.1 + 0.05 + 1 + 0.05 + 0.1 = 1.3 s.
    sequence.Append(Engine::DOScale(*moveTrans, 1, kPopSeconds))
        .AppendInterval(kPauseSeconds)
        .Append(Engine::DOLocalMove(*moveTrans, to, moveTime).SetEase(Engine::Ease::OutSine))
        .AppendInterval(kPauseSeconds)
        .Append(Engine::DOScale(*moveTrans, 0, kPopSeconds));
    sequence.SetTarget(&gameObject());
    if (loop) sequence.SetLoops(-1);
    if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void HandMoveUI::AutoDestroy() {
    sequence.Kill();
    ResetHand();
    if (moveTrans) moveTrans->gameObject().SetActive(false);
}

void HandMoveUI::SetPostion(Engine::Vector3 position) {
    transform().SetPosition(position);
}

}  // namespace Game
