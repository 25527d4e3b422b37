#pragma once
// Moves a value towards a target like a critically damped spring that reaches it in
// about smoothTime seconds, carrying its speed from call to call (the usual game-engine
// smooth damp). Never overshoots the target.
namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Engine
