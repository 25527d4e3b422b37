#pragma once
// Nail patterns: white motifs with soft grey shading on transparent ground, which the
// pattern material tints with the chosen colour. "Scale" patterns are seamless tiles;
// "Move" patterns (tips, half moons, bands) cover the nail's width and slide along it.
#include <cstdint>
#include <vector>

#include "tools/art/Generators.h"

namespace Tools::Art {

std::vector<GeneratedArt> GenerateTilePatterns(uint32_t seed, int width, int height);
std::vector<GeneratedArt> GenerateSlidingPatterns(int width, int height);

}  // namespace Tools::Art
