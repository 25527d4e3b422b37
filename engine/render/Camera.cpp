/*
 * Maps between world space and target pixels for an orthographic view, and keeps the camera
 * registered with the render service while it is enabled. The conversions all rest on
 * WorldToTargetMatrix or its inverse: world to view from the transform, then a scale and a shift
 * to the middle of the target. Screen and viewport conversions use the camera's own pixel size,
 * while the matrix and the visible rectangle take a size from the caller.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"

namespace Engine {

Camera::Camera() = default;

Camera::~Camera() {
    // Covers a camera destroyed while still registered; OnDisable clears the pointer, so a camera
    // already disabled is not unregistered twice.
    if (registeredWith_) registeredWith_->Unregister(*this);
}

void Camera::OnEnable() {
    // The service is remembered so that unregistering reaches the same one, whatever is current by
    // then.
    registeredWith_ = &RenderService::Current();
    registeredWith_->Register(*this);
}

void Camera::OnDisable() {
    if (registeredWith_) registeredWith_->Unregister(*this);
    registeredWith_ = nullptr;
}

Camera* Camera::Main() {
    World* world = World::TryCurrent();
    RenderService* service = world ? world->FindService<RenderService>() : nullptr;
    if (!service) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : service->Cameras()) {
        // The strict comparison keeps the earlier registered camera when two main cameras have
        // equal depth.
        if (c->isMain_ && (!best || c->depth_ < best->depth_)) best = c;
    }
    return best;
}

int Camera::PixelWidth() const {
    return target_ ? target_->Width() : RenderService::Current().ScreenWidth();
}

int Camera::PixelHeight() const {
    return target_ ? target_->Height() : RenderService::Current().ScreenHeight();
}

float Camera::AspectFor(int targetWidth, int targetHeight) const {
    if (aspect_ > 0) return aspect_;
    // A target of zero height is treated as one pixel high to avoid dividing by zero.
    return static_cast<float>(targetWidth) / static_cast<float>(std::max(1, targetHeight));
}

float Camera::Aspect() const {
    return AspectFor(PixelWidth(), PixelHeight());
}

// Built from position and rotation only, so the scale of the camera's transform does not change
// the view.
Matrix4 Camera::WorldToView() const {
    const Transform& t = transform();
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4 Camera::WorldToTargetMatrix(int targetWidth, int targetHeight) const {
    const float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    // The lower bound keeps the division below finite when the size is zero or negative.
    const float halfHeight = std::max(orthographicSize_, 1e-6f);
    const float halfWidth = halfHeight * AspectFor(targetWidth, targetHeight);
    // At size 5 on an 800 x 600 target, half the width is 6.667 units, so both axes get 60 pixels
    // per unit and a point one unit right of the camera lands at (460, 300). A fixed aspect of 1
    // would give 80 pixels per unit across and 60 up, stretching the picture to fill the target.
    const Matrix4 viewToTarget =
        glm::scale(glm::translate(Matrix4(1.0f), Vector3(w * 0.5f, h * 0.5f, 0)),
                   Vector3(w * 0.5f / halfWidth, h * 0.5f / halfHeight, 1));
    return viewToTarget * WorldToView();
}

Rect Camera::VisibleWorldRect(int targetWidth, int targetHeight) const {
    const Matrix4 toWorld = glm::inverse(WorldToTargetMatrix(targetWidth, targetHeight));
    const float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    const Vector2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    Vector2 lo{0, 0}, hi{0, 0};
    // A camera turned about z sees a tilted rectangle; the result is the upright box around its
    // four corners, which can be larger than the area shown. The first corner seeds both limits.
    for (int i = 0; i < 4; ++i) {
        const Vector4 p = toWorld * Vector4(corners[i], 0, 1);
        lo = i == 0 ? Vector2(p) : glm::min(lo, Vector2(p));
        hi = i == 0 ? Vector2(p) : glm::max(hi, Vector2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return Vector3(glm::inverse(WorldToTargetMatrix(PixelWidth(), PixelHeight())) *
                   Vector4(screen, 1));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return Vector3(WorldToTargetMatrix(PixelWidth(), PixelHeight()) * Vector4(world, 1));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * static_cast<float>(PixelWidth()),
                               viewport.y * static_cast<float>(PixelHeight()), viewport.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 s = WorldToScreenPoint(world);
    return {s.x / static_cast<float>(PixelWidth()), s.y / static_cast<float>(PixelHeight()), s.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // With z at 0 the ray starts in the plane through the camera's position.
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {origin, glm::normalize(transform().Forward())};
}

}  // namespace Engine
