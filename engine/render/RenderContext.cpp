/*
 * Maps local rectangles to target pixels or world bounds, and stamps the current mask interaction
 * on quads entering the draw list.
 */
#include "engine/render/RenderContext.h"

namespace Engine {

QuadGeometry RectToTargetGeometry(const Matrix4& m, const Rect& local) {
    // With w = 1 the corner is translated, while w = 0 below keeps translation out of the edges:
    // scale 2 and shift 10 turn x = 1, width 3 into origin 12, edge 6.
    const Vector4 origin = m * Vector4(local.x, local.y, 0, 1);
    const Vector4 s = m * Vector4(local.width, 0, 0, 0);
    const Vector4 t = m * Vector4(0, local.height, 0, 0);
    return {{origin.x, origin.y}, {s.x, s.y}, {t.x, t.y}};
}

Rect WorldRectOf(const Matrix4& localToWorld, const Rect& local) {
    const Vector4 corners[4] = {{local.x, local.y, 0, 1},
                                {local.XMax(), local.y, 0, 1},
                                {local.x, local.YMax(), 0, 1},
                                {local.XMax(), local.YMax(), 0, 1}};
    Vector2 lo{0, 0}, hi{0, 0};
    for (int i = 0; i < 4; ++i) {
        const Vector4 w = localToWorld * corners[i];
        const Vector2 p{w.x, w.y};
        // The first corner seeds both bounds; starting from (0, 0) would stretch them to the world
        // origin.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RenderContext::AddQuad(QuadDraw quad) {
    quad.maskInteraction = maskInteraction_;
    return list_.DrawQuad(quad);
}

}  // namespace Engine
