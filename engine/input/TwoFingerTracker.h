#pragma once
// Two-finger motion of one frame: the pinch and twist that a gesture applies about a
// centre. Two real fingers give it (the first two held touches); on a desktop the mouse
// stands in for them: each wheel notch pinches by kPinchPerWheelNotch about the cursor,
// and dragging with the right button twists about the point where the button went down
// (sideways: kTwistDegreesPerPixel per pixel, rightwards turns clockwise, as a knob).
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace Engine {

struct TwoFingerMotion {
    bool active = false;        // two fingers are down, or the mouse is pinching or twisting
    bool emulated = false;      // the mouse made it
    Vector2 center{0, 0};       // screen pixels: what the pinch and twist turn about
    Vector2 centerDelta{0, 0};  // how far two real fingers' centre moved this frame
    float scale = 1;            // multiply a size by this
    float twistDegrees = 0;     // counter-clockwise on screen
};

class TwoFingerTracker {
public:
    static constexpr float kPinchPerWheelNotch = 1.1f;
    static constexpr float kTwistDegreesPerPixel = 0.5f;

    void BeginFrame();
    void OnWheel(float notches);
    void OnRightButton(bool down, Vector2 position);
    void OnMouseMove(Vector2 from, Vector2 to);
    // Settles this frame's motion once every event is in.
    void EndFrame(const std::vector<Touch>& touches, Vector2 cursor);

    const TwoFingerMotion& Motion() const { return motion_; }

private:
    TwoFingerMotion PairMotion(const Touch& a, const Touch& b) const;
    TwoFingerMotion MouseMotion(Vector2 cursor) const;

    TwoFingerMotion motion_;
    // The pair seen last frame, so that a change of fingers never reads as motion.
    bool hadPair_ = false;
    int pairIds_[2] = {0, 0};
    Vector2 pairPositions_[2];
    // Mouse stand-in.
    float wheelNotches_ = 0;
    bool twisting_ = false;
    Vector2 twistPivot_{0, 0};
    float twistDegrees_ = 0;
};

}  // namespace Engine
