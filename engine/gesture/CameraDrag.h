#pragma once
// Drags a camera sideways with the pointer, the way a map is scrolled: the world follows
// the finger, and after a quick swipe the camera glides on, slowing down, until it stops
// or meets its bounds. Only x changes. Switching the component off stops it at once.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;

class CameraDrag : public Component {
public:
    static constexpr float kDefaultDamping = 4;

    // The camera whose view converts pixels to world units; the one on its own object
    // when none is set. The component moves its own object.
    void SetCamera(Camera* camera) { camera_ = camera; }
    // The x range the object may take.
    void SetBounds(float minX, float maxX) { bounds_ = Vector2(minX, maxX); }
    void ClearBounds() { bounds_.reset(); }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // How quickly a glide slows: its speed falls by e^-damping each second.
    void SetDamping(float perSecond) { damping_ = perSecond; }
    // Says whether a drag may start at a screen point; every point may when none is set.
    void SetPressFilter(std::function<bool(Vector2)> filter) { pressFilter_ = std::move(filter); }

    bool IsDragging() const { return dragging_; }
    // World units per second of the glide (or of the drag while it lasts).
    float Velocity() const { return velocity_; }
    void StopInertia() { velocity_ = 0; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    float UnitsPerPixel() const;
    void MoveBy(float dx);

    Ref<Camera> camera_;
    std::optional<Vector2> bounds_;
    bool inertia_ = true;
    float damping_ = kDefaultDamping;
    std::function<bool(Vector2)> pressFilter_;
    bool dragging_ = false;
    float velocity_ = 0;
};

}  // namespace Engine
