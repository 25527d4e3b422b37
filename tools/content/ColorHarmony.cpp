/*
 * Converts engine colours to lightness, chroma and hue and scores how pairs of them go together.
 * Harmony judges mainly by hue, while PatternContrast first demands a lightness gap and then
 * scales the Harmony score by it. No state is kept between calls.
 */
#include "tools/content/ColorHarmony.h"

#include <algorithm>
#include <cmath>

namespace Tools::Content {

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Lch ToLch(const Engine::Color& color) {
    const float r = Linear(color.r), g = Linear(color.g), b = Linear(color.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    const float L = 0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s;
    const float A = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
    const float B = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
    float hue = std::atan2(B, A) * Engine::kRad2Deg;
    // atan2 gives -180 to 180; this moves the negative half up, so -90 becomes 270.
    if (hue < 0) hue += 360.0f;
    return {L, std::sqrt(A * A + B * B), hue};
}

bool IsNeutral(const Lch& colour) {
    return colour.chroma < 0.045f;
}

float HueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    // Hues 350 and 10 differ by 340, which folds to 20.
    return d > 180.0f ? 360.0f - d : d;
}

float Harmony(const Lch& a, const Lch& b) {
    // The hue of a near grey is mostly noise, so it must not reach the hue rules below.
    if (IsNeutral(a) || IsNeutral(b)) return 0.85f;
    const float d = HueDistance(a.hue, b.hue);
    float score = 0.3f;
    if (d < 35.0f) {
        // Falls from 1 for equal hues to about 0.65 near 35 degrees.
        score = 1.0f - d / 100.0f;  // analogous
    } else if (d > 150.0f) {
        score = 0.8f;  // complementary
    } else if (d > 105.0f && d < 135.0f) {
        score = 0.55f;  // triadic
    }
    // Two loud colours of unrelated hues fight.
    if (a.chroma > 0.15f && b.chroma > 0.15f && d >= 35.0f && d <= 150.0f) score *= 0.5f;
    return score;
}

float PatternContrast(const Lch& polish, const Lch& pattern) {
    const float difference = std::fabs(polish.lightness - pattern.lightness);
    if (difference < 0.18f) return 0.0f;
    // A lightness gap of 0.2 halves the harmony score; from 0.4 up it counts in full.
    return std::min(1.0f, difference / 0.4f) * Harmony(polish, pattern);
}

}  // namespace Tools::Content
