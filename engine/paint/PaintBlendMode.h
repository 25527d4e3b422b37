#pragma once
// How a decal stamp combines with the texels under it. The blend mode's colour
// multiplies the painter's paint colour: a stamp lays paint colour x blend colour, so a
// painter can be re-tinted through either (the game marks its target polish this way).
#include "engine/core/Math.h"

namespace Engine {

enum class PaintBlendKind {
    AlphaBlend,  // the laid colour goes over what is there, by its alpha and the brush strength
    Replace,     // texels move towards the laid colour (its alpha included) by the strength
    Restore,     // the eraser: texels move back towards the texture's start content
};

struct PaintBlendMode {
    PaintBlendKind kind = PaintBlendKind::AlphaBlend;
    Color color = Color::White();
};

}  // namespace Engine
