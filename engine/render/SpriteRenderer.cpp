/*
 * Turns a sprite, its draw mode and its transform into textured quads for the render context. Draw
 * and WorldBounds both start from LocalBounds, so a change of mode or size reaches both. Without a
 * sprite nothing is drawn and the bounds are empty.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteSlices.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(RenderService::Current().DefaultSpriteMaterial());
}

// In Simple mode without a sprite there is no natural size to report, so the stored one is
// returned.
Vector2 SpriteRenderer::Size() const {
    if (drawMode_ == SpriteDrawMode::Sliced || !sprite_) return size_;
    return sprite_->Size();
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->Bounds();
    // The pivot is a fraction of the size, so it moves with it: pivot 0.5 and width 4 put the left
    // edge at -2.
    const Vector2 pivot = sprite_->Pivot();
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite_) return {};
    return WorldRectOf(transform().LocalToWorldMatrix(), LocalBounds());
}

// The flip is multiplied in on the right of the matrix, so it acts in local space, before the
// object's own rotation and position.
void SpriteRenderer::Draw(RenderContext& context) const {
    if (!sprite_) return;
    // A flip mirrors the picture about the pivot.
    const Matrix4 localToWorld =
        glm::scale(transform().LocalToWorldMatrix(),
                   Vector3(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f, 1.0f));
    const Rect area = LocalBounds();
    // Sliced mode without borders has nothing to keep fixed, so a single piece is stretched over
    // the area. With borders, 1 / PixelsPerUnit gives them the size they have in Simple mode.
    const std::vector<SpritePiece> pieces =
        drawMode_ == SpriteDrawMode::Sliced && sprite_->HasBorder()
            ? SlicedPieces(*sprite_, area, 1.0f / sprite_->PixelsPerUnit())
            : std::vector<SpritePiece>{SimplePiece(*sprite_, area)};
    // The quads take raw pointers; this local keeps the material alive through the loop.
    const MaterialPtr material = sharedMaterial();
    for (const SpritePiece& piece : pieces) {
        QuadDraw quad;
        quad.geometry = context.LocalRectToTarget(localToWorld, piece.local);
        quad.uv = piece.uv;
        quad.objectUv = piece.objectUv;
        quad.material = material.get();
        quad.mainTexture = sprite_->texture().get();
        quad.color = color_;
        context.AddQuad(quad);
    }
}

}  // namespace Engine
