/*
 * Paints the demo's sprites texel by texel. The bubble and the nail each work out a signed
 * distance to their outline, turn it into edge coverage, shade the colour and store the coverage
 * as alpha. The sky is a single column of blended colours. Pixels are sampled at their centres,
 * hence the + 0.5f throughout.
 */
#include "app/lib/DemoPictures.h"

#include <algorithm>
#include <cmath>

namespace Game::App {

namespace {

using Engine::Color;

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is d texels.
float Coverage(float d) {
    // A one-texel ramp smooths the edge: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5 gives 0.
    return Clamp01(0.5f - d);
}

Color Mix(const Color& a, const Color& b, float t) {
    return Engine::Lerp(a, b, Clamp01(t));
}

Color WithAlpha(Color c, float a) {
    c.a *= a;
    return c;
}

}  // namespace

Engine::SpritePtr BubbleSprite(const Color& tint) {
    constexpr int kSize = 128;
    auto texture = Engine::Texture::Create(kSize, kSize, "bubble");
    const float centre = kSize * 0.5f;
    const float radius = kSize * 0.5f - 2;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float inside = Coverage(r - radius);
            if (inside <= 0) continue;
            // Deeper colour towards the rim, a soft white glint up and to the left.
            Color c = Mix(tint, Mix(tint, Color::Black(), 0.18f), std::pow(r / radius, 3.0f));
            // With a radius of 62 the glint centres about 21.7 texels left and 23.6 above the
            // middle; its spread is a fifth of the radius.
            const float gx = dx + radius * 0.35f, gy = dy - radius * 0.38f;
            const float glint = std::exp(-(gx * gx + gy * gy) / (2 * 0.04f * radius * radius));
            c = Mix(c, Color::White(), glint * 0.85f);
            texture->SetPixel(x, y, WithAlpha(c, inside));
        }
    }
    return Engine::Sprite::Create(texture, 100);
}

Engine::SpritePtr NailSprite(const Color& polish) {
    constexpr int kWidth = 120, kHeight = 180;
    auto texture = Engine::Texture::Create(kWidth, kHeight, "nail");
    for (int y = 0; y < kHeight; ++y) {
        const float v = (y + 0.5f) / kHeight;  // 0 at the cuticle end, 1 at the tip
        // Narrower towards the cuticle, with a round tip.
        const float halfWidth = kWidth * 0.5f * (0.82f + 0.18f * std::sqrt(v)) - 1;
        for (int x = 0; x < kWidth; ++x) {
            const float dx = std::fabs(x + 0.5f - kWidth * 0.5f);
            const float tipRadius = halfWidth;
            const float tipY = kHeight - 1 - tipRadius;
            float d;
            // Rows above tipY measure to a circle as wide as the nail. At tipY itself ty is 0 and
            // both branches agree on dx - halfWidth, so the sides run into the tip without a step.
            if (y + 0.5f > tipY) {
                const float ty = y + 0.5f - tipY;
                d = std::sqrt(dx * dx + ty * ty) - tipRadius;
            } else {
                // The second term cuts the lower edge: row 0 gets coverage 0, row 1 a half and row
                // 2 is full.
                d = std::max(dx - halfWidth, 1.5f - (y + 0.5f));
            }
            const float inside = Coverage(d);
            if (inside <= 0) continue;
            const float across = dx / halfWidth;
            Color c = Mix(polish, Mix(polish, Color::Black(), 0.2f), across * across);
            // Centred 36% across, about texel 43. The second factor is 0 up to v = 0.11 and
            // reaches 1 near v = 0.82, so the stripe fades out towards the cuticle.
            const float stripe = std::exp(-std::pow((x + 0.5f) / kWidth - 0.36f, 2.0f) / 0.002f) *
                                 Clamp01(v * 1.4f - 0.15f);
            c = Mix(c, Color::White(), stripe * 0.7f);
            texture->SetPixel(x, y, WithAlpha(c, inside));
        }
    }
    return Engine::Sprite::Create(texture, 100);
}

Engine::SpritePtr SkySprite(const Color& bottom, const Color& top) {
    constexpr int kRows = 256;
    auto texture = Engine::Texture::Create(1, kRows, "sky");
    for (int y = 0; y < kRows; ++y) {
        texture->SetPixel(0, y, Mix(bottom, top, (y + 0.5f) / kRows));
    }
    // 256 pixels per unit make the column exactly one unit tall.
    return Engine::Sprite::Create(texture, static_cast<float>(kRows));
}

}  // namespace Game::App
