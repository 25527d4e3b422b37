#pragma once
// Base of everything a canvas draws (images, texts): a colour, a material (null: the
// plain UI shader), whether the pointer can hit it (raycast target), and the rectangle
// it fills.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

class Canvas;
class GraphicDrawer;
class RectTransform;

class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // The colour a control's state lays over the graphic's own (white: none).
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    // The material is shared with whoever else holds it; give a graphic its own copy to
    // change it alone.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    // How the graphic meets the masks drawn before it on its canvas (ImageMask): shown
    // everywhere, only inside them, or only outside them.
    MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }
    // Its quads mark the canvas's mask instead of showing (ImageMask).
    virtual bool WritesMask() const { return false; }

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) the graphic's object; null when there is none.
    Canvas* canvas() const;

    // Whether the pointer at this screen point lands on the graphic: it is a raycast
    // target, the point is inside its rectangle and inside every rect mask above it, and
    // no canvas group above it lets the pointer through.
    bool IsRaycastHit(Vector2 screenPoint) const;

    // Adds the graphic's quads while its canvas draws.
    virtual void Draw(GraphicDrawer& drawer) const = 0;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    MaterialPtr material_;
};

}  // namespace Engine
