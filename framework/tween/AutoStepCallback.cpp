#include "framework/tween/AutoStepCallback.h"

namespace LFramework {

void AutoStepCallback::Construct(AutoSequence& /*owner*/, Engine::Sequence& sequence) {
    // The sequence dies with its AutoSequence, which owns this step.
    auto run = [this] { _event.Raise(); };
    if (_insert) {
        sequence.InsertCallback(_insertTime, run);
    } else {
        sequence.AppendCallback(run);
    }
}

}  // namespace LFramework
