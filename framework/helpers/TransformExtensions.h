#pragma once
// Setters that change one part of a transform and keep the rest.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace LFramework {

// The local rotation about z, in degrees, keeping the turns about x and y.
void SetLocalRotationZ(Engine::Transform& transform, float degrees);
// Uniform local scale.
void SetScale(Engine::Transform& transform, float scale);
void SetScale(Engine::Transform& transform, Engine::Vector3 scale);
// Local scale x and y, keeping z.
void SetScaleXY(Engine::Transform& transform, float x, float y);
// The x of the world position, keeping y and z.
void SetX(Engine::Transform& transform, float x);

}  // namespace LFramework
