#pragma once
// The colours authoring can choose from, read from the colour tables of the bake: one
// swatch per Glossy polish of the catalog (also the colours patterns can take), and one
// per filled band of the gradient table for Gradient and Glitter polish, at colour
// identifiers of two decimals so that forcing them changes nothing.
#include <string>
#include <vector>

#include "game/data/DataFactorySO2.h"
#include "game/data/EPaintType.h"
#include "game/data/SpriteFactorySO.h"
#include "tools/content/ColorHarmony.h"

namespace Tools::Content {

struct Swatch {
    Game::EPaintType kind = Game::EPaintType::Glossy;
    float colorID = 0;
    Lch lch;
};

struct Swatches {
    std::vector<Swatch> glossy;    // in catalog order
    std::vector<Swatch> gradient;  // one per filled band of the gradient table

    // Throws std::runtime_error when a colour table is not in the bake.
    static Swatches Read(const Game::DataFactorySO2& catalog, const Game::SpriteFactorySO& sprites);
};

// The average colour of a picture's opaque texels; none when the picture is missing.
std::optional<Lch> AverageColour(const std::string& picture);

}  // namespace Tools::Content
