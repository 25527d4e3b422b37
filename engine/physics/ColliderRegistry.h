#pragma once
// The colliders of one world that queries can find: each enabled collider on an active
// object, in the order they were enabled.
#include <vector>

namespace Engine {

class BoxCollider2D;
class World;

class ColliderRegistry {
public:
    explicit ColliderRegistry(World&) {}

    void Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    const std::vector<BoxCollider2D*>& Colliders() const { return colliders_; }

private:
    std::vector<BoxCollider2D*> colliders_;
};

}  // namespace Engine
