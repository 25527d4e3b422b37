/*
 * Adds an empty stretch of _interval seconds to the sequence's end, changing nothing on the
 * object.
 */
#include "framework/tween/AutoStepInterval.h"

namespace LFramework {

void AutoStepInterval::Construct(AutoSequence& /*owner*/, Engine::Sequence& sequence) {
    sequence.AppendInterval(_interval);
}

}  // namespace LFramework
