/*
 * Reads and writes the current world's TimeState, which World::Step advances once a frame. Nothing
 * is stored here, so every call needs a live world.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

namespace {
TimeState& State() {
    return World::Current().time();
}
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = State();
    // Inside a FixedUpdate this gives the fixed step, so the same movement code works in both
    // kinds of update.
    return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::GameTime() {
    const TimeState& t = State();
    return static_cast<float>(t.inFixedTimeStep ? t.fixedTime : t.time);
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps World::RunFixedSteps finite: its loop advances by this amount and would
    // never end at zero.
    State().fixedDeltaTime = std::max(seconds, 1e-4f);
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Zero freezes scaled time, while unscaled time runs on.
    State().timeScale = std::max(scale, 0.0f);
}
float Time::MaximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = std::max(seconds, 1e-4f);
}
int Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

}  // namespace Engine
