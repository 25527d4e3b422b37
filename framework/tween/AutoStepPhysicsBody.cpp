/*
 * Describes a tween whose values are read from the transform in local space but written to the 2D
 * body as world-space moves. _type picks position or angle, and both ends are relative to the
 * present value.
 */
#include "framework/tween/AutoStepPhysicsBody.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/tween/AutoSequence.h"

namespace LFramework {

namespace {

Engine::Vector3 LocalPosition(const Engine::Rigidbody2D& body) {
    return body.transform().LocalPosition();
}

void MoveToLocal(Engine::Rigidbody2D& body, Engine::Vector3 local) {
    const Engine::Transform* parent = body.transform().Parent();
    // Under an unrotated, unscaled parent at (10, 0), local (2, 3) becomes world (12, 3). The body
    // takes two axes, so z is dropped.
    body.MovePosition(Engine::Vector2(parent ? parent->TransformPoint(local) : local));
}

float LocalAngle(const Engine::Rigidbody2D& body) {
    return body.transform().LocalEulerAngles().z;
}

void TurnToLocal(Engine::Rigidbody2D& body, float degrees) {
    const Engine::Transform* parent = body.transform().Parent();
    // A parent turned 30 degrees and a local angle of 45 give a world angle of 75.
    body.MoveRotation(parent ? parent->EulerAngles().z + degrees : degrees);
}

}  // namespace

std::optional<AutoStepTween::Change> AutoStepPhysicsBody::MakeChange(AutoSequence& owner) {
    Engine::Rigidbody2D* body = owner.body();
    if (!body) {
        Engine::Log::Error("'{}': a physics body step needs a 2D body", owner.gameObject().Name());
        return std::nullopt;
    }
    if (_type == Type::Position) {
        return PropertyChange(*body, &LocalPosition, &MoveToLocal, LocalPosition(*body) + _end);
    }
    // Only _end.z counts for a rotation; x and y are ignored.
    return PropertyChange(*body, &LocalAngle, &TurnToLocal, LocalAngle(*body) + _end.z);
}

}  // namespace LFramework
