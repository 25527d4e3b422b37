#pragma once
// Integer arithmetic on premultiplied pixels, two channels per 32-bit word (red with
// blue, green with alpha) so that one multiply scales two channels. Every result is
// rounded to nearest and never depends on where or on which thread it is computed.
#include <array>
#include <cstdint>

#include "engine/render/Pixel.h"

namespace Engine::PixelOps {

inline constexpr std::uint32_t kLaneMask = 0x00FF00FFu;

// round(x * y / 255) for bytes x, y.
constexpr std::uint32_t MulDiv255(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Both lanes of 0x00XX00YY times a / 255, rounded.
inline std::uint32_t ScaleLanes(std::uint32_t lanes, std::uint32_t a) {
    const std::uint32_t t = lanes * a + 0x00800080u;
    return ((t + ((t >> 8) & kLaneMask)) >> 8) & kLaneMask;
}

// Every channel times a / 255 (a in 0..255).
inline Pixel32 Scale(Pixel32 p, std::uint32_t a) {
    return ScaleLanes(p & kLaneMask, a) | (ScaleLanes((p >> 8) & kLaneMask, a) << 8);
}

// Channel by channel product (both premultiplied), rounded.
inline Pixel32 Multiply(Pixel32 p, Pixel32 q) {
    return PackPixel(MulDiv255(PixelR(p), PixelR(q)), MulDiv255(PixelG(p), PixelG(q)),
                     MulDiv255(PixelB(p), PixelB(q)), MulDiv255(PixelA(p), PixelA(q)));
}

// s over d.
inline Pixel32 Over(Pixel32 s, Pixel32 d) {
    return s + Scale(d, 255 - PixelA(s));
}

// Saturating channel sums.
inline Pixel32 AddSaturate(Pixel32 s, Pixel32 d) {
    auto lanes = [](std::uint32_t a, std::uint32_t b) {
        std::uint32_t sum = a + b;                        // each lane <= 0x1FE
        sum |= 0x01000100u - ((sum >> 8) & 0x00010001u);  // overflowed lanes -> 0xFF..
        return sum & kLaneMask;
    };
    return lanes(s & kLaneMask, d & kLaneMask) |
           (lanes((s >> 8) & kLaneMask, (d >> 8) & kLaneMask) << 8);
}

// d darkened by s where s covers: d * (s + 1 - sa), channel by channel (alpha stays).
inline Pixel32 MultiplyBlend(Pixel32 s, Pixel32 d) {
    const std::uint32_t inv = 255 - PixelA(s);
    return PackPixel(MulDiv255(PixelR(d), PixelR(s) + inv), MulDiv255(PixelG(d), PixelG(s) + inv),
                     MulDiv255(PixelB(d), PixelB(s) + inv), PixelA(d));
}

// Bilinear blend of four texels with 8-bit fractions fx, fy (0..255) towards t01 / t11
// and t10 / t11: the rows first, then the columns, each step rounded to nearest
// ((a * (256 - f) + b * f + 128) >> 8), so equal texels come back unchanged.
inline std::uint32_t LerpLanes(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    return ((a * (256 - f) + b * f + 0x00800080u) >> 8) & kLaneMask;
}
inline Pixel32 Bilerp(Pixel32 t00, Pixel32 t01, Pixel32 t10, Pixel32 t11, std::uint32_t fx,
                      std::uint32_t fy) {
    const std::uint32_t rbL = LerpLanes(t00 & kLaneMask, t10 & kLaneMask, fy);
    const std::uint32_t rbR = LerpLanes(t01 & kLaneMask, t11 & kLaneMask, fy);
    const std::uint32_t agL = LerpLanes((t00 >> 8) & kLaneMask, (t10 >> 8) & kLaneMask, fy);
    const std::uint32_t agR = LerpLanes((t01 >> 8) & kLaneMask, (t11 >> 8) & kLaneMask, fy);
    return LerpLanes(rbL, rbR, fx) | (LerpLanes(agL, agR, fx) << 8);
}

inline std::uint32_t BilerpByte(std::uint32_t a00, std::uint32_t a01, std::uint32_t a10,
                                std::uint32_t a11, std::uint32_t fx, std::uint32_t fy) {
    const std::uint32_t left = (a00 * (256 - fy) + a10 * fy + 128) >> 8;
    const std::uint32_t right = (a01 * (256 - fy) + a11 * fy + 128) >> 8;
    return (left * (256 - fx) + right * fx + 128) >> 8;
}

namespace detail {
// 255 * 65536 / a, rounded: turns a premultiplied level back into a straight one.
inline constexpr auto kUnpremultiply = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t a = 1; a < 256; ++a) t[a] = (255u * 65536u + a / 2) / a;
    return t;
}();
}  // namespace detail

// Grey level (0..255) of the straight colour of a premultiplied pixel; 0 when transparent.
inline std::uint32_t StraightGrey(Pixel32 p) {
    const std::uint32_t premultipliedGrey =
        (PixelR(p) * 77 + PixelG(p) * 150 + PixelB(p) * 29 + 128) >> 8;
    const std::uint32_t g = (premultipliedGrey * detail::kUnpremultiply[PixelA(p)] + 32768) >> 16;
    return g > 255 ? 255 : g;
}

}  // namespace Engine::PixelOps
