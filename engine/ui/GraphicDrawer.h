#pragma once
// Where a graphic's quads go while its canvas draws: the screen's draw list, with the
// graphic's placement, its colour (times its tint and the alpha of the canvas groups
// above it), the clip of the rect masks above it and its material applied. Graphics hand
// it pieces of their own rectangle in local coordinates. The quads of a mask graphic mark
// the mask buffer with their texture's alpha instead of showing.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectInt.h"

namespace Engine {

class Graphic;
class Texture;

class GraphicDrawer {
public:
    GraphicDrawer(DrawList& list, const Graphic& graphic, float canvasScale,
                  float referencePixelsPerUnit);

    // Screen pixels per canvas unit.
    float CanvasScale() const { return canvasScale_; }
    // Sprite texels per canvas unit at 100 pixels per unit.
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    // False when nothing of the graphic can show (fully transparent or clipped away).
    bool Visible() const { return visible_; }

    // A piece of the graphic's rectangle (local coordinates) showing `uv` of `texture`
    // (null: the material's main texture, or the plain colour without one). objectUv is
    // where the piece lies in the graphic's own 0..1 square; colour multiplies the
    // graphic's.
    void AddQuad(const Rect& local, const Rect& uv, const Rect& objectUv, const Texture* texture,
                 const Color& color = Color::White());
    // The same for a part placed inside the graphic's rectangle by `partToLocal` (which
    // may turn and scale it): `partRect` is in the part's own coordinates.
    void AddQuad(const Matrix4& partToLocal, const Rect& partRect, const Rect& uv,
                 const Rect& objectUv, const Texture* texture, const Color& color = Color::White());

    // The local offset that moves a local point onto a whole screen pixel, when the
    // graphic is drawn without rotation (otherwise none): keeps glyphs crisp.
    Vector2 PixelSnapOffset(Vector2 local) const;

private:
    DrawList& list_;
    Matrix4 localToScreen_;
    Color color_;
    const Material* material_;
    MaskInteraction maskInteraction_;
    bool writesMask_;
    std::optional<RectInt> clip_;
    float canvasScale_;
    float referencePixelsPerUnit_;
    bool visible_ = true;
};

}  // namespace Engine
