/*
 * Tests points and rays against a rectangle by taking them into its local space, where its sides
 * line up with the axes. LocalFrame builds that mapping for each query from the current transform,
 * size and offset, so nothing has to be refreshed after a move. OverlapPoint is a ray of no length
 * through the same test. Enabling and disabling enter and remove the collider in the current
 * world's registry.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderRegistry.h"

namespace Engine {

// The rectangle's own space, seen from the world's xy plane.
struct BoxCollider2D::Frame {
    glm::mat2 worldToLocal;
    Vector2 worldOrigin;
    Vector2 min, max;

    Vector2 ToLocal(Vector2 p) const { return worldToLocal * (p - worldOrigin); }
    Vector2 UV(Vector2 local) const { return glm::clamp((local - min) / (max - min), 0.0f, 1.0f); }
};

std::optional<BoxCollider2D::Frame> BoxCollider2D::LocalFrame() const {
    // A zero side would make UV divide by zero.
    if (size_.x == 0 || size_.y == 0) return std::nullopt;
    const Matrix4& m = transform().LocalToWorldMatrix();
    const glm::mat2 localToWorld(m[0][0], m[0][1], m[1][0], m[1][1]);  // images of x and y
    // A flattened transform, such as zero scale on one axis, has no inverse.
    if (std::abs(glm::determinant(localToWorld)) < 1e-12f) return std::nullopt;
    // The absolute value keeps min below max when a size is negative.
    const Vector2 half = glm::abs(size_) * 0.5f;
    return Frame{glm::inverse(localToWorld), Vector2(m[3]), offset_ - half, offset_ + half};
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    return IntersectRay(worldPoint, {0, 0}, 0).has_value();
}

std::optional<BoxCollider2D::RayEntry> BoxCollider2D::IntersectRay(Vector2 origin,
                                                                   Vector2 unitDirection,
                                                                   float maxDistance) const {
    const auto frame = LocalFrame();
    if (!frame) return std::nullopt;
    // Distances along the ray are the same in local space, as the map is affine.
    const Vector2 o = frame->ToLocal(origin);
    const Vector2 d = frame->worldToLocal * unitDirection;
    // The ray is inside the rectangle where its stretches inside both axis ranges overlap. For a
    // box from -1 to 1, a ray from (-3, 0) along +x enters x at 2 and leaves at 4, giving distance
    // 2 and UV (0, 0.5).
    float tIn = 0, tOut = maxDistance;
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (o[axis] < frame->min[axis] || o[axis] > frame->max[axis]) return std::nullopt;
            continue;
        }
        float enter = (frame->min[axis] - o[axis]) / d[axis];
        float leave = (frame->max[axis] - o[axis]) / d[axis];
        // A ray running towards lower values meets the max side first.
        if (enter > leave) std::swap(enter, leave);
        tIn = std::max(tIn, enter);
        tOut = std::min(tOut, leave);
        if (tIn > tOut) return std::nullopt;
    }
    return RayEntry{tIn, frame->UV(o + d * tIn)};
}

void BoxCollider2D::OnEnable() {
    World::Current().Service<ColliderRegistry>().Add(*this);
}

void BoxCollider2D::OnDisable() {
    World::Current().Service<ColliderRegistry>().Remove(*this);
}

}  // namespace Engine
