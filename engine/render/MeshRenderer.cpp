#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine {

Rect WorldRectOf(const Matrix4& localToWorld, const Rect& local) {
    const Vector4 corners[4] = {{local.x, local.y, 0, 1},
                                {local.XMax(), local.y, 0, 1},
                                {local.x, local.YMax(), 0, 1},
                                {local.XMax(), local.YMax(), 0, 1}};
    Vector2 lo{0, 0}, hi{0, 0};
    for (int i = 0; i < 4; ++i) {
        const Vector4 w = localToWorld * corners[i];
        const Vector2 p{w.x, w.y};
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 MeshRenderer::LocalToUv(Vector2 local) const {
    return {(local.x - quad_.x) / quad_.width, (local.y - quad_.y) / quad_.height};
}

Vector2 MeshRenderer::UvToLocal(Vector2 uv) const {
    return {quad_.x + uv.x * quad_.width, quad_.y + uv.y * quad_.height};
}

Rect MeshRenderer::WorldBounds() const {
    if (sharedMaterials().empty()) return {};
    return WorldRectOf(transform().LocalToWorldMatrix(), quad_);
}

void MeshRenderer::Draw(RenderContext& context) const {
    const QuadGeometry geometry = context.LocalRectToTarget(transform().LocalToWorldMatrix(), quad_);
    for (const MaterialPtr& material : sharedMaterials()) {
        if (!material) continue;
        QuadDraw quad;
        quad.geometry = geometry;
        quad.material = material.get();
        context.AddQuad(quad);
    }
}

}  // namespace Engine
