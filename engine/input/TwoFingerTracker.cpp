/*
 * Turns one frame's held fingers or mouse input into a single pinch and twist motion. BeginFrame
 * clears the wheel and twist sums, the mouse handlers add to them, and EndFrame settles the
 * result, so they must run in that order. Two held fingers win over the mouse. The right button's
 * state and its pivot last across frames.
 */
#include "engine/input/TwoFingerTracker.h"

#include <cmath>

namespace Engine {

namespace {
constexpr float kMinimumSpread = 1e-3f;  // pixels; closer fingers give no direction

float AngleDegrees(Vector2 v) {
    return std::atan2(v.y, v.x) * kRad2Deg;
}
}  // namespace

void TwoFingerTracker::BeginFrame() {
    wheelNotches_ = 0;
    twistDegrees_ = 0;
}

void TwoFingerTracker::OnWheel(float notches) {
    wheelNotches_ += notches;
}

void TwoFingerTracker::OnRightButton(bool down, Vector2 position) {
    twisting_ = down;
    if (down) twistPivot_ = position;
}

void TwoFingerTracker::OnMouseMove(Vector2 from, Vector2 to) {
    if (twisting_) twistDegrees_ -= (to.x - from.x) * kTwistDegreesPerPixel;
}

void TwoFingerTracker::EndFrame(const std::vector<Touch>& touches, Vector2 cursor) {
    const Touch* pair[2] = {nullptr, nullptr};
    int found = 0;
    for (const Touch& t : touches) {
        if (t.IsHeld() && found < 2) pair[found++] = &t;
    }
    if (found < 2) {
        hadPair_ = false;
        motion_ = MouseMotion(cursor);
        return;
    }
    motion_ = PairMotion(*pair[0], *pair[1]);
    hadPair_ = true;
    pairIds_[0] = pair[0]->fingerId;
    pairIds_[1] = pair[1]->fingerId;
    pairPositions_[0] = pair[0]->position;
    pairPositions_[1] = pair[1]->position;
}

TwoFingerMotion TwoFingerTracker::PairMotion(const Touch& a, const Touch& b) const {
    TwoFingerMotion m;
    m.active = true;
    m.center = (a.position + b.position) * 0.5f;
    // For a new or changed pair the stored positions belong to other fingers, so only the centre
    // is reported.
    if (!hadPair_ || pairIds_[0] != a.fingerId || pairIds_[1] != b.fingerId) return m;

    m.centerDelta = m.center - (pairPositions_[0] + pairPositions_[1]) * 0.5f;
    const Vector2 before = pairPositions_[1] - pairPositions_[0];
    const Vector2 now = b.position - a.position;
    const float spreadBefore = glm::length(before);
    const float spreadNow = glm::length(now);
    if (spreadBefore < kMinimumSpread || spreadNow < kMinimumSpread) return m;
    m.scale = spreadNow / spreadBefore;
    // atan2 jumps at 180 degrees: a turn from 170 to -170 subtracts to -340 and must be wrapped to
    // 20.
    m.twistDegrees = NormalizeAngle180(AngleDegrees(now) - AngleDegrees(before));
    return m;
}

TwoFingerMotion TwoFingerTracker::MouseMotion(Vector2 cursor) const {
    TwoFingerMotion m;
    // The sum is tested too, so a drag whose button lifts within the frame still reports its
    // twist.
    const bool twisted = twisting_ || twistDegrees_ != 0;
    m.active = twisted || wheelNotches_ != 0;
    m.emulated = m.active;
    m.center = twisted ? twistPivot_ : cursor;
    // Notches multiply: two give 1.1 * 1.1 = 1.21, none gives 1, and negative ones shrink.
    m.scale = std::pow(kPinchPerWheelNotch, wheelNotches_);
    m.twistDegrees = twistDegrees_;
    return m;
}

}  // namespace Engine
