#pragma once
// Pictures put together the way the game's materials will draw them, for the contact
// sheets: polish bottles tinted from the colour tables, painted nails with a pattern, a
// shadow and a shine, and each hand and foot wearing five of them at its nail anchors.
// A layer is tinted the way the nail shaders read a table: the row of the colour, the
// column of the picture's grey value, the picture's alpha times the mask's.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/bake/Image.h"
#include "tools/bake/SpriteIndex.h"

namespace Tools::Bake {

// Previews whose pictures are all baked; the others are left out.
std::vector<std::pair<std::string, Image>> RecipePreviews(
    const SpriteIndex& index, const std::map<std::string, Image>& textures);

}  // namespace Tools::Bake
