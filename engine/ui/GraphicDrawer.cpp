/*
 * Reads a graphic's placement, colour, clip and mask role once at construction, then turns each
 * local rectangle it is handed into a quad or a mask mark on the draw list. Changes made to the
 * graphic afterwards don't reach a drawer that already exists. The material is held as a plain
 * pointer, so the graphic must keep it while the drawer is in use.
 */
#include "engine/ui/GraphicDrawer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The pixels whose centres lie inside the rectangle.
RectInt PixelsInside(const Rect& r) {
    // Rounding the edges picks pixels by centre: 10.4 to 12.6 becomes 10 to 13, the pixels centred
    // at 10.5, 11.5 and 12.5.
    return RectInt::FromEdges(
        static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
        static_cast<int>(std::lround(r.XMax())), static_cast<int>(std::lround(r.YMax())));
}
}  // namespace

GraphicDrawer::GraphicDrawer(DrawList& list, const Graphic& graphic, float canvasScale,
                             float referencePixelsPerUnit)
    : list_(list),
      localToScreen_(graphic.transform().LocalToWorldMatrix()),
      color_(Multiply(graphic.GetColor(), graphic.Tint())),
      material_(graphic.GetMaterial().get()),
      maskInteraction_(graphic.GetMaskInteraction()),
      writesMask_(graphic.WritesMask()),
      canvasScale_(canvasScale),
      referencePixelsPerUnit_(referencePixelsPerUnit) {
    // Group alpha goes in before the visibility test below, so a fully faded group drops the
    // graphic's quads.
    color_.a *= CanvasGroup::AlphaAt(graphic.gameObject());
    if (const std::optional<Rect> clip = RectMask2D::ClipRectAt(graphic.gameObject())) {
        clip_ = PixelsInside(*clip);
        // A thin clip can round to nothing: 10.6 to 11.4 gives 11 on both edges.
        visible_ = !clip_->IsEmpty();
    }
    // A mask marks the buffer whatever its colour.
    visible_ = visible_ && (writesMask_ || color_.a > 0);
}

void GraphicDrawer::AddQuad(const Rect& local, const Rect& uv, const Rect& objectUv,
                            const Texture* texture, const Color& color) {
    AddQuad(Matrix4(1.0f), local, uv, objectUv, texture, color);
}

void GraphicDrawer::AddQuad(const Matrix4& partToLocal, const Rect& partRect, const Rect& uv,
                            const Rect& objectUv, const Texture* texture, const Color& color) {
    if (!visible_ || partRect.width <= 0 || partRect.height <= 0) return;
    const QuadGeometry geometry = RectToTargetGeometry(localToScreen_ * partToLocal, partRect);
    // A mask mark carries no colour, material or mask interaction.
    if (writesMask_) {
        MaskDraw mask;
        mask.geometry = geometry;
        mask.uv = uv;
        mask.texture = texture;
        mask.clip = clip_;
        list_.DrawMask(mask);
        return;
    }
    QuadDraw quad;
    quad.geometry = geometry;
    quad.uv = uv;
    quad.objectUv = objectUv;
    quad.material = material_;
    quad.mainTexture = texture;
    quad.color = Multiply(color_, color);
    quad.clip = clip_;
    quad.maskInteraction = maskInteraction_;
    list_.DrawQuad(quad);
}

Vector2 GraphicDrawer::PixelSnapOffset(Vector2 local) const {
    const Matrix4& m = localToScreen_;
    const bool axisAligned = std::abs(m[1][0]) < 1e-6f && std::abs(m[0][1]) < 1e-6f;
    // The offset is found in pixels and divided by the scale to get back to local units: at scale
    // 2, a point at 10.6 needs 0.4 pixels, so 0.2 local. A zero scale would divide by zero.
    if (!axisAligned || m[0][0] == 0 || m[1][1] == 0) return {0, 0};
    const Vector4 screen = m * Vector4(local, 0, 1);
    return {(std::round(screen.x) - screen.x) / m[0][0],
            (std::round(screen.y) - screen.y) / m[1][1]};
}

}  // namespace Engine
