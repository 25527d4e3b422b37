#pragma once
// One collider met by a 2D ray cast.
#include "engine/core/Math.h"

namespace Engine {

class BoxCollider2D;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;  // null: nothing was hit
    Vector2 point{0, 0};                // world point where the ray enters (its origin if inside)
    float distance = 0;                 // world units from the origin
    float fraction = 0;                 // distance / the cast's length; 0 for an unlimited cast
    Vector2 uv{0, 0};                   // place of point in the collider's rectangle

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
