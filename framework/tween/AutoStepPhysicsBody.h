#pragma once
// A step that moves the sequence's 2D physics body by _end from where its object is:
// its local position, or its local z rotation (degrees, _end.z). Each value is turned
// into world space through the object's parent and given to the body as a move.
#include "engine/core/Math.h"
#include "framework/tween/AutoStepTween.h"

namespace LFramework {

class AutoStepPhysicsBody : public AutoStepTween {
public:
    enum class Type { Position = 0, Rotation = 1 };

    Type _type = Type::Position;
    Engine::Vector3 _end{0, 0, 0};

protected:
    std::optional<Change> MakeChange(AutoSequence& owner) override;
};

}  // namespace LFramework
