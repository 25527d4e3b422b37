#pragma once
// A step that tweens the anchored position of the sequence's interface rectangle, with
// the local z as its third axis: to _end when _persist, otherwise by _end.
#include "engine/core/Math.h"
#include "framework/tween/AutoStepTween.h"

namespace LFramework {

class AutoStepAnchoredPosition : public AutoStepTween {
public:
    Engine::Vector3 _end{0, 0, 0};
    bool _persist = false;

protected:
    std::optional<Change> MakeChange(AutoSequence& owner) override;
};

}  // namespace LFramework
