#pragma once
// Paints with the DecalPainter on its object where the primary pointer touches a
// Paintable: a ray from the camera through the pointer, cast against the 2D colliders
// of its layer mask, reaches the first collider whose object is paintable (so a
// switched-off collider keeps strokes off its quad). While the pointer stays down on
// the same paintable, stamps are laid along the way from the previous frame's point,
// `spacing` brush sizes apart, and the stroke ends at the release point. A press and
// release that come within one frame are a click, not a stroke: they lay nothing.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/paint/StrokePath.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

class Camera;
class Paintable;

class PaintPointer : public Component {
public:
    static constexpr float kDefaultSpacing = 0.25f;

    // The camera the pointer looks through; the main camera when none is set.
    void SetCamera(Camera* camera) { camera_ = camera; }
    LayerMask GetLayerMask() const { return layerMask_; }
    void SetLayerMask(LayerMask mask) { layerMask_ = mask; }
    // Distance between stamps, in brush sizes.
    float Spacing() const { return spacing_; }
    void SetSpacing(float sizes) { spacing_ = sizes; }
    // Says whether a stroke may start at a screen point (say, not over the interface);
    // every point may when none is set.
    void SetPressFilter(std::function<bool(Vector2)> filter) { pressFilter_ = std::move(filter); }

    bool IsStroking() const { return static_cast<bool>(strokeTarget_); }

protected:
    void Update() override;
    void OnDisable() override { strokeTarget_.Reset(); }

private:
    struct Touch {
        Paintable* target;
        Vector3 point;
    };
    std::optional<Touch> FindTouch(Vector2 screen) const;

    Ref<Camera> camera_;
    LayerMask layerMask_ = kEverythingLayerMask;
    float spacing_ = kDefaultSpacing;
    std::function<bool(Vector2)> pressFilter_;
    bool pressAllowed_ = false;
    Ref<Paintable> strokeTarget_;
    StrokePath path_;
    std::vector<Vector3> stamps_;
};

}  // namespace Engine
