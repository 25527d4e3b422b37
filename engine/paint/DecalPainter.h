#pragma once
// A round brush: its size (diameter in world units), the hardness of its edge, the paint
// colour and the blend mode. It stamps into every switched-on paintable texture of the
// Paintable it is given; a PaintPointer on the same object drives it from the pointer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/paint/BrushShape.h"
#include "engine/paint/PaintBlendMode.h"

namespace Engine {

class Paintable;

class DecalPainter : public Component {
public:
    float Size() const { return size_; }
    void SetSize(float worldDiameter) { size_ = worldDiameter; }
    float Hardness() const { return shape_.Hardness(); }
    void SetHardness(float hardness) { shape_.SetHardness(hardness); }
    const Color& PaintColor() const { return paintColor_; }
    void SetPaintColor(const Color& color) { paintColor_ = color; }
    const PaintBlendMode& GetBlendMode() const { return blend_; }
    void SetBlendMode(const PaintBlendMode& blend) { blend_ = blend; }
    // Keeps the blend kind, changes only its colour.
    void SetBlendColor(const Color& color) { blend_.color = color; }

    // One stamp centred on a world point.
    void PaintAt(Paintable& target, Vector3 worldPoint) const;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    float size_ = 0.2f;
    BrushShape shape_;
    Color paintColor_ = Color::White();
    PaintBlendMode blend_;
};

}  // namespace Engine
