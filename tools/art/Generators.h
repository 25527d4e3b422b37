#pragma once
// The seeded generators of the large picture families. Each returns SVG documents whose
// view box is width x height; the same seed always gives the same documents.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tools::Art {

struct GeneratedArt {
    std::string id;  // stable name within the family: "hearts", "strawberry"
    std::string svg;
    nlohmann::json meta = nlohmann::json::object();  // e.g. {"patternType": "Move"}
};

// Known generators: "patterns", "sliding-patterns", "stickers", "ingame-backgrounds",
// "map-backgrounds", "board-backgrounds". Throws std::invalid_argument for any other name.
std::vector<GeneratedArt> Generate(const std::string& generator, uint32_t seed, int width,
                                   int height);

}  // namespace Tools::Art
