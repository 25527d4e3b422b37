#pragma once
// Lets the player handle an object with the fingers: one finger drags it, two fingers
// turn and size it about the point between them (and drag it along as that point moves).
// On a desktop the mouse stands in: the left button drags, the wheel sizes about the
// cursor and a right-button drag turns about where it went down (Input::TwoFingers).
// Either can be made to turn and size the object about its own centre instead.
//
// A gesture begins when the pointer goes down on the object's BoxCollider2D (enabled,
// on an active object), or when a two-finger motion's centre lies on it; it goes on,
// wherever the fingers wander, until neither the pointer nor a two-finger motion is
// left, and then `ended` is raised. Switching the component off cancels a gesture
// without `ended`. A press filter can refuse a start at some screen points (a press on
// the interface above the object, say).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"

namespace Engine {

struct TwoFingerMotion;

class TransformGesture : public Component {
public:
    // The camera the fingers look through; the main camera when none is set.
    void SetCamera(Camera* camera) { camera_ = camera; }
    void SetCanMove(bool can) { canMove_ = can; }
    void SetCanTwist(bool can) { canTwist_ = can; }
    void SetCanPinch(bool can) { canPinch_ = can; }
    // Twists and pinches turn and size the object about its own centre instead of the
    // fingers' (or the cursor's) point, so they never carry it away, however far from
    // its centre they began.
    void SetPivotAtSelf(bool atSelf) { pivotAtSelf_ = atSelf; }
    // Limits of the local x scale while pinching (the y scale keeps its proportion);
    // 0 for no limit.
    void SetScaleLimits(float minimum, float maximum);
    // Says whether a gesture may start at a screen point (the pointer's press, or the
    // centre of a two-finger motion); every point may when none is set.
    void SetPressFilter(std::function<bool(Vector2)> filter) { pressFilter_ = std::move(filter); }

    bool IsActive() const { return active_; }
    Signal<> began;
    Signal<> ended;

protected:
    void Update() override;
    void OnDisable() override { active_ = false; }

private:
    const Camera* ViewCamera() const;
    // The object is under the screen point and a gesture may start there.
    bool Touches(const Camera& camera, Vector2 screen) const;
    Vector2 WorldDelta(const Camera& camera, Vector2 screen, Vector2 screenDelta) const;
    void Move(Vector2 worldDelta);
    void TwistAndPinch(const Camera& camera, const TwoFingerMotion& motion);

    Ref<Camera> camera_;
    bool canMove_ = true;
    bool canTwist_ = true;
    bool canPinch_ = true;
    bool pivotAtSelf_ = false;
    float minScale_ = 0;
    float maxScale_ = 0;
    std::function<bool(Vector2)> pressFilter_;
    bool active_ = false;
};

}  // namespace Engine
