/*
 * Integrates velocity into the object's transform once per fixed step. Position and rotation live
 * only in the transform, so a move made elsewhere is picked up by the next step; the body itself
 * stores velocity, gravity scale and the kinematic flag.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

Vector2 Rigidbody2D::Position() const {
    return Vector2(transform().Position());
}

float Rigidbody2D::Rotation() const {
    return transform().EulerAngles().z;
}

void Rigidbody2D::MovePosition(Vector2 position) {
    Transform& t = transform();
    t.SetPosition({position.x, position.y, t.Position().z});
}

void Rigidbody2D::MoveRotation(float degrees) {
    Transform& t = transform();
    const Vector3 euler = t.EulerAngles();
    t.SetEulerAngles({euler.x, euler.y, degrees});
}

void Rigidbody2D::AddAcceleration(Vector2 acceleration) {
    if (!kinematic_) velocity_ += acceleration * Time::FixedDeltaTime();
}

void Rigidbody2D::FixedUpdate() {
    const float dt = Time::FixedDeltaTime();
    // Gravity goes in before the move, so the step already uses the new velocity: from rest at
    // scale 1 with a 0.02 s step, y velocity becomes -0.1962 and y moves by -0.003924.
    if (!kinematic_) velocity_ += kGravity * gravityScale_ * dt;
    if (velocity_ == Vector2(0, 0)) return;
    MovePosition(Position() + velocity_ * dt);
}

}  // namespace Engine
