/*
 * Converts between straight colours and packed premultiplied pixels, in floats for Color and in
 * integers for the bytes that files hold.
 */
#include "engine/render/Pixel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelOps.h"

namespace Engine {

namespace {
std::uint32_t UnitToByte(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Pixel32 PremultipliedPixel(const Color& c) {
    // Alpha is clamped before it multiplies, so an alpha of 2 scales the colour by 1, not by 2.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return PackPixel(UnitToByte(c.r * a), UnitToByte(c.g * a), UnitToByte(c.b * a), UnitToByte(a));
}

Color StraightColor(Pixel32 p) {
    const std::uint32_t a = PixelA(p);
    if (a == 0) return Color::Clear();
    // Channel and alpha are both bytes, so their quotient is already in 0..1: 64 at alpha 128
    // gives 0.5.
    const float inv = 1.0f / static_cast<float>(a);
    return {std::min(1.0f, static_cast<float>(PixelR(p)) * inv),
            std::min(1.0f, static_cast<float>(PixelG(p)) * inv),
            std::min(1.0f, static_cast<float>(PixelB(p)) * inv), static_cast<float>(a) / 255.0f};
}

Pixel32 PremultiplyBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return PackPixel(PixelOps::MulDiv255(r, a), PixelOps::MulDiv255(g, a),
                     PixelOps::MulDiv255(b, a), a);
}

void UnpremultiplyToBytes(Pixel32 p, std::uint8_t out[4]) {
    const std::uint32_t a = PixelA(p);
    out[3] = static_cast<std::uint8_t>(a);
    if (a == 0) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
    // catches channels that exceed their alpha.
    const auto channel = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
    };
    out[0] = channel(PixelR(p));
    out[1] = channel(PixelG(p));
    out[2] = channel(PixelB(p));
}

}  // namespace Engine
