/*
 * Turns the Change that a derived step describes into an entry of the sequence, and keeps its
 * start setter so that AutoSequence can undo the step afterwards.
 */
#include "framework/tween/AutoStepTween.h"

namespace LFramework {

void AutoStepTween::Construct(AutoSequence& owner, Engine::Sequence& sequence) {
    std::optional<Change> change = MakeChange(owner);
    // Nothing is added and _restore stays empty, so RestoreStart does nothing for this step.
    if (!change) return;
    _restore = change->setStart;
    if (_duration <= 0) {
        change->setEnd();
        sequence.AppendCallback(change->setEnd);
        return;
    }
    const Engine::Tween tween =
        change->tween(_duration).SetEase(_ease).SetLoops(_loopTime, _loopType);
    // Comes after the tween is made, which already holds its own start value.
    change->setEnd();
    switch (_joinType) {
        case JoinType::Append:
            sequence.Append(tween);
            break;
        case JoinType::Join:
            sequence.Join(tween);
            break;
        case JoinType::Insert:
            sequence.Insert(_insertTime, tween);
            break;
    }
}

void AutoStepTween::RestoreStart() {
    if (_restore) _restore();
}

}  // namespace LFramework
