/*
 * Answers every query through RaycastAll, which tests each registered collider in the mask and
 * sorts the hits. Raycast takes the front of that list, and the point queries are casts with zero
 * direction and distance, so all of them agree on which collider comes first. The registry is
 * looked up in the current world on each call.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderRegistry.h"

namespace Engine {

namespace {
constexpr float kZeroDirection = 1e-6f;

const std::vector<BoxCollider2D*>& Colliders() {
    return World::Current().Service<ColliderRegistry>().Colliders();
}

bool InMask(const BoxCollider2D& c, LayerMask mask) {
    return LayerInMask(c.gameObject().Layer(), mask);
}

float DepthOf(const BoxCollider2D& c) {
    return c.transform().Position().z;
}
}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask layerMask) {
    const float length = glm::length(direction);
    // Too short a direction becomes exactly zero, which avoids dividing by almost nothing and
    // turns the cast into a point test.
    const Vector2 unit = length < kZeroDirection ? Vector2(0, 0) : direction / length;
    const float maxDistance = std::max(distance, 0.0f);
    // The fraction needs a finite, positive range: a hit at 4 within 10 gives 0.4, while an
    // endless or zero-length cast reports 0.
    const bool limited = std::isfinite(maxDistance) && maxDistance > 0;

    std::vector<RaycastHit2D> hits;
    for (BoxCollider2D* c : Colliders()) {
        if (!InMask(*c, layerMask)) continue;
        const auto entry = c->IntersectRay(origin, unit, maxDistance);
        if (!entry) continue;
        hits.push_back({c, origin + unit * entry->distance, entry->distance,
                        limited ? entry->distance / maxDistance : 0.0f, entry->uv});
    }
    // Stability matters: hits equal in distance and depth keep the registry's order, which is the
    // order of enabling.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return DepthOf(*a.collider) < DepthOf(*b.collider);
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                LayerMask layerMask) {
    const auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask) {
    std::vector<BoxCollider2D*> found;
    // All distances are 0 here, so depth alone decides the order before the order of enabling.
    for (const RaycastHit2D& hit : RaycastAll(point, {0, 0}, 0, layerMask)) {
        found.push_back(hit.collider);
    }
    return found;
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
    return Raycast(point, {0, 0}, 0, layerMask).collider;
}

}  // namespace Engine
