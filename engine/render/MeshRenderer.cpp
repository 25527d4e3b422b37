/*
 * Places one local quad in the target and adds it once per shared material, all with the same
 * geometry.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine {

// Needs a quad with non-zero width and height. With the default quad, local (0.25, 0) gives (0.75,
// 0.5).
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
    const QuadGeometry geometry =
        context.LocalRectToTarget(transform().LocalToWorldMatrix(), quad_);
    for (const MaterialPtr& material : sharedMaterials()) {
        // Empty material entries draw nothing, though WorldBounds still counts them.
        if (!material) continue;
        QuadDraw quad;
        quad.geometry = geometry;
        quad.material = material.get();
        context.AddQuad(quad);
    }
}

}  // namespace Engine
