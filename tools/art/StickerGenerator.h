#pragma once
// Stickers and icons: full-colour pictures in the game's pastel style, each with a clear
// margin, a soft white rim and a drop shadow so it reads on any polish.
#include <cstdint>
#include <vector>

#include "tools/art/Generators.h"

namespace Tools::Art {

std::vector<GeneratedArt> GenerateStickers(int width, int height);

}  // namespace Tools::Art
