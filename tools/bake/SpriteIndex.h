#pragma once
// The sprite metadata the baker writes beside the pictures ("sprites.json") and the game
// reads back: every texture file, and for every sprite its texture, rectangle, pivot,
// pixels per unit, 9-slice borders, named anchors and free-form metadata.
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/bake/Image.h"

namespace Tools::Bake {

inline constexpr int kSpriteIndexFormat = 1;

struct TextureRecord {
    int width = 0, height = 0;
    std::string wrap = "clamp";
    friend bool operator==(const TextureRecord&, const TextureRecord&) = default;
};

struct AnchorRecord {
    std::array<double, 2> position{0, 0};  // world units from the pivot, y up
    double rotation = 0;                   // degrees, counter-clockwise
    friend bool operator==(const AnchorRecord&, const AnchorRecord&) = default;
};

struct SpriteRecord {
    std::string texture;                      // path relative to the index file
    PixelRect rect;                           // texels, origin at the texture's top-left
    std::array<double, 2> pivot{0.5f, 0.5f};  // of the rect, origin bottom-left
    double pixelsPerUnit = 100;
    std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top
    std::map<std::string, AnchorRecord> anchors;
    nlohmann::json meta = nlohmann::json::object();
    friend bool operator==(const SpriteRecord&, const SpriteRecord&) = default;
};

struct SpriteIndex {
    std::map<std::string, TextureRecord> textures;
    std::map<std::string, SpriteRecord> sprites;
    friend bool operator==(const SpriteIndex&, const SpriteIndex&) = default;
};

nlohmann::json ToJson(const SpriteIndex& index);
// Throws std::runtime_error("field: what is wrong") for a document that is not an index.
SpriteIndex SpriteIndexFromJson(const nlohmann::json& doc);
SpriteIndex ReadSpriteIndex(const std::filesystem::path& file);

}  // namespace Tools::Bake
