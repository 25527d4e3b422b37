#pragma once
// A step that tweens the local position, rotation (Euler degrees) or scale of the
// sequence's object: to _end when _persist, otherwise by _end from where it is.
#include "engine/core/Math.h"
#include "framework/tween/AutoStepTween.h"

namespace LFramework {

class AutoStepTransform : public AutoStepTween {
public:
    enum class Type { Position = 0, Rotation = 1, Scale = 2 };

    Type _type = Type::Position;
    Engine::Vector3 _end{0, 0, 0};
    bool _persist = false;

protected:
    std::optional<Change> MakeChange(AutoSequence& owner) override;
};

}  // namespace LFramework
