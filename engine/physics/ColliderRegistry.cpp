/*
 * Keeps a plain list of collider pointers, not owned, in the order of adding.
 */
#include "engine/physics/ColliderRegistry.h"

#include <algorithm>

namespace Engine {

void ColliderRegistry::Add(BoxCollider2D& collider) {
    colliders_.push_back(&collider);
}

void ColliderRegistry::Remove(BoxCollider2D& collider) {
    std::erase(colliders_, &collider);
}

}  // namespace Engine
