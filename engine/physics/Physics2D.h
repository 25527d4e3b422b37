#pragma once
// Ray casts and point queries against the current world's enabled 2D colliders on
// active objects, limited to a layer mask (each collider's layer is its object's).
//
// Results are ordered nearest first; colliders at the same distance (every collider
// under the point, for a zero direction or a ray starting inside) by their world z,
// lowest first (nearest a camera looking along +z), then in the order they were enabled.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class BoxCollider2D;

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Every collider the ray meets within distance. A zero direction returns the
    // colliders under the origin.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = kInfinity,
                                                LayerMask layerMask = kEverythingLayerMask);
    // The first of RaycastAll; an empty hit when there is none.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                LayerMask layerMask = kEverythingLayerMask);

    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point,
                                                       LayerMask layerMask = kEverythingLayerMask);
    static BoxCollider2D* OverlapPoint(Vector2 point, LayerMask layerMask = kEverythingLayerMask);
};

}  // namespace Engine
