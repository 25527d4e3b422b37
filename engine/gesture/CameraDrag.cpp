#include "engine/gesture/CameraDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {
// How much of the last frame's speed a drag's velocity takes on each frame.
constexpr float kVelocitySmoothing = 0.5f;
// World units per second below which a glide stops.
constexpr float kStopSpeed = 0.01f;
}  // namespace

float CameraDrag::UnitsPerPixel() const {
    const Camera* camera = camera_ ? camera_.Get() : GetComponent<Camera>();
    if (!camera || camera->PixelHeight() <= 0) return 0;
    return 2 * camera->OrthographicSize() / static_cast<float>(camera->PixelHeight());
}

void CameraDrag::MoveBy(float dx) {
    Vector3 p = transform().Position();
    float x = p.x + dx;
    if (bounds_) {
        const float clamped = std::clamp(x, bounds_->x, bounds_->y);
        if (clamped != x) velocity_ = 0;
        x = clamped;
    }
    p.x = x;
    transform().SetPosition(p);
}

void CameraDrag::Update() {
    const float dt = Time::UnscaledDeltaTime();
    if (Input::GetPointerDown()) {
        dragging_ = !pressFilter_ || pressFilter_(Input::PointerPosition());
        if (dragging_) velocity_ = 0;
    }
    if (dragging_) {
        // The world follows the finger, so the camera moves the other way.
        const float dx = -Input::PointerDelta().x * UnitsPerPixel();
        MoveBy(dx);
        if (dt > 0) velocity_ += (dx / dt - velocity_) * kVelocitySmoothing;
        if (Input::GetPointer()) return;
        dragging_ = false;
        if (!inertia_) velocity_ = 0;
        return;
    }
    if (velocity_ == 0) return;
    MoveBy(velocity_ * dt);
    velocity_ *= std::exp(-damping_ * dt);
    if (std::abs(velocity_) < kStopSpeed) velocity_ = 0;
}

void CameraDrag::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

}  // namespace Engine
