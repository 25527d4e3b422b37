/*
 * Picks the local position, scale or rotation of the object and describes its change for
 * AutoStepTween. Position and scale go through the shared PropertyChange, while rotation needs a
 * tween of its own that knows which way to turn.
 */
#include "framework/tween/AutoStepTransform.h"

#include "engine/tween/TransformTweens.h"
#include "framework/tween/AutoSequence.h"

namespace LFramework {

std::optional<AutoStepTween::Change> AutoStepTransform::MakeChange(AutoSequence& owner) {
    Engine::Transform& t = owner.CacheTransform();
    const auto endFrom = [this](Engine::Vector3 start) { return _persist ? _end : start + _end; };
    switch (_type) {
        case Type::Position:
            return PropertyChange(t, &Engine::Transform::LocalPosition,
                                  &Engine::Transform::SetLocalPosition, endFrom(t.LocalPosition()));
        case Type::Scale:
            return PropertyChange(t, &Engine::Transform::LocalScale,
                                  &Engine::Transform::SetLocalScale, endFrom(t.LocalScale()));
        case Type::Rotation:
            // Rotation leaves the switch and is handled below.
            break;
    }
    // An absolute end is reached the shortest way; a relative one turns by exactly _end,
    // whole turns included.
    const Engine::Vector3 start = t.LocalEulerAngles();
    // From z 350 with _end.z 20, a relative step ends at 370 and turns 20 degrees, while an
    // absolute one ends at 20 and turns 30 degrees forward through 360.
    const Engine::Vector3 end = endFrom(start);
    const Engine::RotateMode mode =
        _persist ? Engine::RotateMode::Fast : Engine::RotateMode::FastBeyond360;
    const Engine::Ref<Engine::Transform> ref(&t);
    return Change{[ref, start, end, mode](float duration) {
                      return Engine::DOLocalRotate(*ref, end, duration, mode).From(start);
                  },
                  SetterOf(ref, &Engine::Transform::SetLocalEulerAngles, start),
                  SetterOf(ref, &Engine::Transform::SetLocalEulerAngles, end)};
}

}  // namespace LFramework
