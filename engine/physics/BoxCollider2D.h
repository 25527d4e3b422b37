#pragma once
// A rectangular touch and hit area: size and offset in its object's local units, placed
// by the transform's world matrix (position, z rotation and scale, parents included;
// a tilted object is seen along the z axis). Its layer is its object's layer. Only an
// enabled collider on an active object is found by the Physics2D queries.
//
// Hits report the point's place in the rectangle as a UV (0..1 from the lower-left
// corner), so a collider sized to a quad mesh serves the paint hits on that quad.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class BoxCollider2D : public Component {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    bool OverlapPoint(Vector2 worldPoint) const;
    // Where a ray (unit direction) first meets the rectangle within maxDistance: 0 when
    // it starts inside. A zero direction tests the origin only. A collider of zero size
    // or zero scale is met by nothing.
    struct RayEntry {
        float distance;
        Vector2 uv;
    };
    std::optional<RayEntry> IntersectRay(Vector2 origin, Vector2 unitDirection,
                                         float maxDistance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    struct Frame;
    std::optional<Frame> LocalFrame() const;

    Vector2 size_{1, 1};
    Vector2 offset_{0, 0};
};

}  // namespace Engine
