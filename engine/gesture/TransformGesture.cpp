/*
 * Each frame settles whether a gesture is running, then applies that frame's finger or mouse
 * motion to the object's transform. Screen points pass through the viewing camera, so all movement
 * is worked out in world units. The drag comes before the twist and pinch, which take their offset
 * from the position it has just set.
 */
#include "engine/gesture/TransformGesture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace Engine {

void TransformGesture::SetScaleLimits(float minimum, float maximum) {
    minScale_ = minimum;
    maxScale_ = maximum;
}

const Camera* TransformGesture::ViewCamera() const {
    return camera_ ? camera_.Get() : Camera::Main();
}

bool TransformGesture::Touches(const Camera& camera, Vector2 screen) const {
    const BoxCollider2D* collider = GetComponent<BoxCollider2D>();
    if (!collider || !collider->IsActiveAndEnabled()) return false;
    if (pressFilter_ && !pressFilter_(screen)) return false;
    const Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    return collider->OverlapPoint({world.x, world.y});
}

Vector2 TransformGesture::WorldDelta(const Camera& camera, Vector2 screen,
                                     Vector2 screenDelta) const {
    // Both points go through the camera as it stands now, so a camera that moved since the last
    // frame adds no drag of its own.
    const Vector3 now = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    const Vector3 before =
        camera.ScreenToWorldPoint({screen.x - screenDelta.x, screen.y - screenDelta.y, 0});
    return {now.x - before.x, now.y - before.y};
}

void TransformGesture::Update() {
    const Camera* camera = ViewCamera();
    if (!camera) return;
    const TwoFingerMotion& two = Input::TwoFingers();
    if (!active_) {
        const bool pressed = Input::GetPointerDown() && Touches(*camera, Input::PointerPosition());
        // A press counts only in its own frame, but an idle gesture tests the two-finger centre
        // every frame, so a pinch sliding onto the object starts one.
        if (!pressed && !(two.active && Touches(*camera, two.center))) return;
        active_ = true;
        began.Raise();
    }
    if (!Input::GetPointer() && !two.active) {
        active_ = false;
        ended.Raise();
        return;
    }
    // Mouse-made motion carries no drag, so it falls through to the pointer.
    if (two.active && !two.emulated) {
        Move(WorldDelta(*camera, two.center, two.centerDelta));
    } else if (Input::GetPointer()) {
        Move(WorldDelta(*camera, Input::PointerPosition(), Input::PointerDelta()));
    }
    if (two.active) TwistAndPinch(*camera, two);
}

void TransformGesture::Move(Vector2 worldDelta) {
    if (!canMove_) return;
    transform().Translate({worldDelta.x, worldDelta.y, 0});
}

void TransformGesture::TwistAndPinch(const Camera& camera, const TwoFingerMotion& motion) {
    Transform& t = transform();
    const float degrees = canTwist_ ? motion.twistDegrees : 0;
    float factor = canPinch_ ? motion.scale : 1;
    const Vector3 scale = t.LocalScale();
    const float size = std::abs(scale.x);
    if (size > 0) {
        // With size 2, factor 1.5 and maximum 2.5, the wanted 3 becomes 2.5 and the factor 1.25. A
        // size of 0 skips this, avoiding a division by zero.
        float wanted = size * factor;
        if (minScale_ > 0) wanted = std::max(wanted, minScale_);
        if (maxScale_ > 0) wanted = std::min(wanted, maxScale_);
        factor = wanted / size;
    }
    if (degrees == 0 && factor == 1) return;

    const Vector3 position = t.Position();
    const Vector3 center =
        pivotAtSelf_ ? position : camera.ScreenToWorldPoint({motion.center.x, motion.center.y, 0});
    const float radians = degrees * kDeg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector2 offset{position.x - center.x, position.y - center.y};
    // Turning and scaling the offset together keeps the pivot fixed: offset (2, 0) at 90 degrees
    // and factor 1.5 becomes (0, 3).
    const Vector2 turned =
        Vector2{c * offset.x - s * offset.y, s * offset.x + c * offset.y} * factor;
    t.SetPosition({center.x + turned.x, center.y + turned.y, position.z});
    t.SetRotation(glm::angleAxis(radians, Vector3(0, 0, 1)) * t.Rotation());
    // The signed scale is multiplied, so a mirrored object stays mirrored.
    t.SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
}

}  // namespace Engine
