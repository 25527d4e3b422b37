#pragma once
// An orthographic camera looking down its forward axis (+z). It shows 2 x orthographic
// size world units from bottom to top and that times the aspect across, draws the
// renderers on the layers of its culling mask, and renders after the cameras of lower
// depth. Screen positions are pixels of its target from the lower-left corner, y up.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

class RenderService;

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The enabled camera marked as the main one (the first such by depth), or nullptr.
    static Camera* Main();
    bool IsMain() const { return isMain_; }
    void SetMain(bool isMain) { isMain_ = isMain; }

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // Width / height; follows the target unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // One bit per object layer; all layers by default.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }

    // Null: the screen (the render service's framebuffer).
    const std::shared_ptr<RenderTarget>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }
    int PixelWidth() const;
    int PixelHeight() const;

    // Screen point (pixels, z = distance in front of the camera) <-> world point.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Viewport coordinates run 0..1 across the target.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // A ray from the screen point along the camera's forward axis.
    Ray ScreenPointToRay(Vector3 screen) const;

    // World -> pixels of a target of the given size (x, y; z keeps the distance).
    Matrix4 WorldToTargetMatrix(int targetWidth, int targetHeight) const;
    // The world rectangle (x, y) the camera sees on a target of the given size.
    Rect VisibleWorldRect(int targetWidth, int targetHeight) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    float AspectFor(int targetWidth, int targetHeight) const;
    Matrix4 WorldToView() const;

    float orthographicSize_ = 5;
    float aspect_ = 0;  // 0: from the target
    float depth_ = 0;
    std::uint32_t cullingMask_ = ~std::uint32_t{0};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
    std::shared_ptr<RenderTarget> target_;
    bool isMain_ = false;
    RenderService* registeredWith_ = nullptr;
};

}  // namespace Engine
