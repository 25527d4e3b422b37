#pragma once
// One dab of a round brush on a texture, worked out in texel coordinates: texel (x, y)
// covers x..x+1 and y..y+1. The brush's outline is an ellipse in texel space (a round
// brush on a stretched or turned quad), given as the map from a texel offset to brush
// space, where the rim lies at length 1.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/paint/BrushShape.h"
#include "engine/paint/PaintBlendMode.h"
#include "engine/paint/TexelSpan.h"
#include "engine/render/Pixel.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

namespace Engine {

struct DecalStamp {
    Vector2 center{0, 0};
    glm::mat2 texelToBrush{1.0f};
    const BrushShape* shape = nullptr;
    PaintBlendKind blend = PaintBlendKind::AlphaBlend;
    Pixel32 laid = 0;  // premultiplied colour a painting stamp lays
};

// The texels the stamp may touch, clipped to a width x height texture.
RectInt StampBounds(const DecalStamp& stamp, int width, int height);

// Paints the stamp into the texels of `bounds` (from StampBounds) without marking the
// texture modified, and appends to `touched` the runs of texels it went over.
// `startContent` (width x height texels, bottom row first) is what a Restore stamp
// brings back.
void ApplyStamp(const DecalStamp& stamp, const RectInt& bounds, Texture& texture,
                std::span<const Pixel32> startContent, std::vector<TexelSpan>& touched);

}  // namespace Engine
