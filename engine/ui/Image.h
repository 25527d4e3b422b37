#pragma once
// A picture on a canvas: a sprite (none: a plain rectangle of the colour) drawn over the
// image's rectangle in one of three ways.
// - Simple: the whole sprite stretched over the rectangle.
// - Sliced: 9-sliced by the sprite's borders, which keep their size (border texels are
//   canvas units at 100 pixels per unit); without borders it draws as Simple.
// - Filled: only the part of the sprite given by the fill amount (0..1), cut
//   horizontally or vertically from the start (left, bottom) or the end (right, top).
// With preserveAspect a Simple or Filled sprite keeps its proportions, fitted inside the
// rectangle about the rectangle's pivot.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };
    enum class FillOrigin { Start, End };

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // Sizes the rectangle to the sprite's texels (at 100 pixels per unit, one texel per
    // canvas unit).
    void SetNativeSize();

    // The part of the rectangle the picture covers, before any fill cut.
    Rect DrawnRect() const;

    void Draw(GraphicDrawer& drawer) const override;

private:
    void DrawFilled(GraphicDrawer& drawer, const Rect& area, const Rect& uv,
                    const Texture* texture) const;
    float SpritePixelsPerCanvasUnit() const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Engine
