#pragma once
// What a renderer draws into while a camera renders: the camera's draw list and the
// mapping from world space to the target's pixels. The camera pass sets the mask
// interaction of the renderer being drawn, so renderers need not repeat it.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;

// A rectangle of a local plane (z = 0) under a local -> target-pixel transform.
QuadGeometry RectToTargetGeometry(const Matrix4& localToTarget, const Rect& local);
// Bounds of a local rectangle under a transform, as an axis-aligned world rectangle.
Rect WorldRectOf(const Matrix4& localToWorld, const Rect& local);

class RenderContext {
public:
    RenderContext(const Camera& camera, DrawList& list, const Matrix4& worldToTarget)
        : camera_(camera), list_(list), worldToTarget_(worldToTarget) {}

    const Camera& camera() const { return camera_; }
    DrawList& list() { return list_; }
    const Matrix4& WorldToTarget() const { return worldToTarget_; }

    Vector2 WorldToTargetPoint(Vector3 world) const {
        const Vector4 p = worldToTarget_ * Vector4(world, 1.0f);
        return {p.x, p.y};
    }
    // A rectangle of an object's local plane (z = 0) as target-pixel geometry.
    QuadGeometry LocalRectToTarget(const Matrix4& localToWorld, const Rect& local) const {
        return RectToTargetGeometry(worldToTarget_ * localToWorld, local);
    }

    // Adds the quad with the current mask interaction.
    bool AddQuad(QuadDraw quad);
    void SetMaskInteraction(MaskInteraction m) { maskInteraction_ = m; }

private:
    const Camera& camera_;
    DrawList& list_;
    Matrix4 worldToTarget_;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};

}  // namespace Engine
