#pragma once
// Colour judgement for authoring: colours as lightness, chroma and hue (OKLCH, a
// perceptual space), and whether two colours sit well together on one hand.
#include "engine/core/Math.h"

namespace Tools::Content {

struct Lch {
    float lightness = 0;  // 0 (black) .. 1 (white)
    float chroma = 0;     // 0 for greys; about 0.3 for the most vivid colours
    float hue = 0;        // degrees, 0..360
};

Lch ToLch(const Engine::Color& color);

// Greys, whites, nudes: they go with anything.
bool IsNeutral(const Lch& colour);
// Distance of two hues around the circle, 0..180.
float HueDistance(float a, float b);

// How well two polishes sit side by side: 0 (clash) .. 1 (made for each other). Neutrals
// go with anything; otherwise hues that are close (analogous) or opposite
// (complementary) score well, and pairs of very vivid colours of unrelated hues badly.
float Harmony(const Lch& a, const Lch& b);

// How well a pattern in colour `pattern` reads over polish `polish`: it needs a clear
// difference in lightness and a colour that does not clash.
float PatternContrast(const Lch& polish, const Lch& pattern);

}  // namespace Tools::Content
