#pragma once
// Pixels as the renderer keeps them: RGBA8 with premultiplied alpha, packed into one
// 32-bit word as r | g << 8 | b << 16 | a << 24. Straight alpha exists only at the file
// boundary (PNG) and in the engine's Color.
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

using Pixel32 = std::uint32_t;

constexpr Pixel32 PackPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
constexpr std::uint32_t PixelR(Pixel32 p) {
    return p & 0xFF;
}
constexpr std::uint32_t PixelG(Pixel32 p) {
    return (p >> 8) & 0xFF;
}
constexpr std::uint32_t PixelB(Pixel32 p) {
    return (p >> 16) & 0xFF;
}
constexpr std::uint32_t PixelA(Pixel32 p) {
    return p >> 24;
}

// Straight 0..1 colour -> premultiplied pixel (components clamped, rounded to nearest).
Pixel32 PremultipliedPixel(const Color& straight);
// Premultiplied pixel -> straight colour (transparent pixels give Color::Clear()).
Color StraightColor(Pixel32 premultiplied);

// Straight RGBA bytes (as files store them) <-> premultiplied pixel, rounded to nearest.
Pixel32 PremultiplyBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
void UnpremultiplyToBytes(Pixel32 p, std::uint8_t out[4]);

}  // namespace Engine
