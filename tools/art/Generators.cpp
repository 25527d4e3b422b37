/*
 * Maps the name of a picture family to the function that draws it and passes on the size, along
 * with the seed where the family uses one.
 */
#include "tools/art/Generators.h"

#include <stdexcept>

#include "tools/art/BackgroundGenerator.h"
#include "tools/art/PatternGenerator.h"
#include "tools/art/StickerGenerator.h"

namespace Tools::Art {

std::vector<GeneratedArt> Generate(const std::string& generator, uint32_t seed, int width,
                                   int height) {
    // Names must match exactly, including case. Sliding patterns, stickers and board backgrounds
    // ignore the seed, so they come out the same for any value.
    if (generator == "patterns") return GenerateTilePatterns(seed, width, height);
    if (generator == "sliding-patterns") return GenerateSlidingPatterns(width, height);
    if (generator == "stickers") return GenerateStickers(width, height);
    if (generator == "ingame-backgrounds") return GenerateIngameBackgrounds(seed, width, height);
    if (generator == "map-backgrounds") return GenerateMapBackgrounds(seed, width, height);
    if (generator == "board-backgrounds") return GenerateBoardBackgrounds(width, height);
    // Repeating the name in the message makes a misspelt entry easy to find.
    throw std::invalid_argument("unknown generator '" + generator + "'");
}

}  // namespace Tools::Art
