#pragma once
// One picture to bake, as a manifest entry expands to: where its SVG comes from, the size
// it is drawn at, and the sprite settings the game reads back.
#include <array>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Tools::Bake {

struct Anchor {
    float x = 0, y = 0;  // canvas pixels at 1x, origin top-left, y down
    float rotation = 0;  // degrees, counter-clockwise
};

struct SpriteEntry {
    std::string name;            // e.g. "nail/mask/round"
    std::string origin;          // manifest file and entry, for messages
    std::string svg;             // SVG text, parameters and includes resolved
    std::string layer;           // element id to draw alone; empty draws the whole document
    int width = 0, height = 0;   // canvas size at 1x, pixels
    bool trim = false;           // crop to the drawn texels (pivot and anchors follow)
    bool twoX = false;           // also bake "<name>@2x" at twice the size
    std::string atlas;           // atlas group; empty gives the picture its own texture
    std::string wrap = "clamp";  // "clamp" or "repeat" (own textures only)
    float pixelsPerUnit = 100;
    std::array<float, 2> pivot{0.5f, 0.5f};  // of the canvas, origin bottom-left
    std::array<int, 4> border{0, 0, 0, 0};   // 9-slice: left, bottom, right, top (1x pixels)
    std::map<std::string, Anchor> anchors;
    nlohmann::json meta = nlohmann::json::object();  // copied to the sprite record
};

}  // namespace Tools::Bake
