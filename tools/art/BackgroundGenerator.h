#pragma once
// The large scene pictures: backgrounds of the design scenes, the home maps (which join
// without a seam in any order, since every map shares the same sky and the same ground
// line at its left and right edges) and the numbered collection-board panels.
#include <cstdint>
#include <vector>

#include "tools/art/Generators.h"

namespace Tools::Art {

std::vector<GeneratedArt> GenerateIngameBackgrounds(uint32_t seed, int width, int height);
std::vector<GeneratedArt> GenerateMapBackgrounds(uint32_t seed, int width, int height);
std::vector<GeneratedArt> GenerateBoardBackgrounds(int width, int height);

}  // namespace Tools::Art
