#pragma once
// A minimal 2D physics body that moves its object: a dynamic body falls under gravity
// (times its gravity scale) and keeps its velocity; a kinematic body moves only by its
// velocity and by MovePosition / MoveRotation. Bodies move at each fixed step, and
// nothing collides.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody2D : public Component {
public:
    // The world's gravity, in units per second squared.
    static constexpr Vector2 kGravity{0, -9.81f};

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }

    // World position and z rotation (degrees) of the body's object.
    Vector2 Position() const;
    float Rotation() const;
    // Puts the body at a world position (keeping its z) or z rotation, keeping its velocity.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // Changes a dynamic body's velocity as `acceleration` does over one fixed step; a
    // kinematic body ignores it.
    void AddAcceleration(Vector2 acceleration);

protected:
    void FixedUpdate() override;

private:
    Vector2 velocity_{0, 0};
    float gravityScale_ = 1;
    bool kinematic_ = false;
};

}  // namespace Engine
