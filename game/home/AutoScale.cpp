/*
 * Runs a looping scale tween in which each play starts from, and each stop returns to, one
 * remembered resting scale.
 */
#include "game/home/AutoScale.h"

#include "engine/tween/TransformTweens.h"

namespace Game {

void AutoScale::Start() {
    if (autoPlay) PlayAnim();
}

Engine::Vector3 AutoScale::Rest() const {
    return restKnown ? rest : (trans ? trans->LocalScale() : Engine::Vector3{1, 1, 1});
}

void AutoScale::PlayAnim() {
    if (!trans) return;
    // Fixed at the first play, so a replay in mid-swell does not take the swollen scale for the
    // resting one.
    rest = Rest();
    restKnown = true;
    sequence.Kill();
    trans->SetLocalScale(rest);
    const Engine::Vector3 swollen{rest.x * scaleTo.x, rest.y * scaleTo.y, 0};
    sequence = Engine::Sequence::Create();
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        sequence
            .Append(Engine::DOScale(*trans, swollen, kGrowSeconds).SetEase(Engine::Ease::InSine))
            .Append(Engine::DOScale(*trans, rest, kShrinkSeconds));
    }
    // One cycle lasts 2 * (0.45 + 0.25) + 10 = 11.4 seconds.
    sequence.AppendInterval(kRestSeconds).SetLoops(-1);
}

void AutoScale::Stop() {
    sequence.Kill();
    if (trans) trans->SetLocalScale(Rest());
}

}  // namespace Game
