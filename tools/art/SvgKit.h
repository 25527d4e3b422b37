#pragma once
// Small helpers shared by the generators: the game's pastel palette, a seeded random
// source, number formatting, and document wrappers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Art {

struct Hue {
    const char* light;
    const char* base;
    const char* deep;
};

// The game's six pastel families, and its soft plum ink for outlines and shadows.
inline constexpr Hue kPink{"#ffd6e8", "#ff9cc8", "#ef6aa6"};
inline constexpr Hue kLilac{"#ebdfff", "#c8a8ff", "#9b7be8"};
inline constexpr Hue kMint{"#d4f7eb", "#8fe3c6", "#4cc29f"};
inline constexpr Hue kSky{"#d6efff", "#91d1ff", "#5aa8e6"};
inline constexpr Hue kLemon{"#fff3c2", "#ffe28a", "#f3c444"};
inline constexpr Hue kPeach{"#ffe2cf", "#ffb793", "#f28b5e"};
inline constexpr const char* kInk = "#6b4f8a";
const std::vector<Hue>& AllHues();

// xorshift32: tiny, fast and the same on every machine.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    uint32_t Next();
    float Uniform(float lo, float hi);

private:
    uint32_t s_;
};

// Fixed-point text for coordinates: "12.5", never locale-dependent.
std::string N(double v);

// The pieces joined into one string sized once: path data is built from many short parts.
template <class... Parts>
std::string Cat(const Parts&... parts) {
    std::string out;
    out.reserve((std::string_view(parts).size() + ...));
    (out.append(std::string_view(parts)), ...);
    return out;
}

std::string Document(int width, int height, const std::string& defs, const std::string& body);

// `element` (drawn about the origin) placed at (x, y) and at each copy shifted by the tile
// size that still reaches into the tile, so the tile repeats without seams.
std::string Wrapped(const std::string& element, double x, double y, double radius, int width,
                    int height);

// The soft white outline and drop shadow every sticker wears.
std::string StickerFilter(const std::string& id, double outline, double shadow);

}  // namespace Tools::Art
