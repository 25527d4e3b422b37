#include "engine/tween/DelayedCall.h"

namespace Engine {

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    // The call sits on each loop's end, which leaves OnComplete to the caller.
    return Tween::Make(nullptr, seconds)
        .SetEase(Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .OnStepComplete(std::move(callback));
}

}  // namespace Engine
