/*
 * Draws a round brush tip, possibly an ellipse in texels, into a texture and lists the runs it
 * covered. StampBounds clips the ellipse's box to the texture, and ApplyStamp then picks the blend
 * and walks the rows of that box. For each row a quadratic gives the covered run, along which the
 * squared brush distance is carried by additions to look up the strength.
 */
#include "engine/paint/DecalStamp.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelOps.h"

namespace Engine {

namespace {

// round((d * (255 - t) + s * t) / 255) for every channel; keeps premultiplied pixels
// premultiplied and gives s exactly at t = 255.
inline Pixel32 LerpPixel(Pixel32 d, Pixel32 s, std::uint32_t t) {
    using PixelOps::kLaneMask;
    const std::uint32_t it = 255 - t;
    // Two channels share one word in 16-bit lanes. The largest sum, 255 * 255 + 128 = 65153, still
    // fits, so nothing carries into the neighbour.
    std::uint32_t rb = (d & kLaneMask) * it + (s & kLaneMask) * t + 0x00800080u;
    std::uint32_t ag = ((d >> 8) & kLaneMask) * it + ((s >> 8) & kLaneMask) * t + 0x00800080u;
    // Divides by 255 with rounding: for d = 0, s = 200, t = 128 the lane holds 25728, adding its
    // high byte 100 gives 25828, and the shift leaves 100.
    rb = ((rb + ((rb >> 8) & kLaneMask)) >> 8) & kLaneMask;
    ag = ((ag + ((ag >> 8) & kLaneMask)) >> 8) & kLaneMask;
    return rb | (ag << 8);
}

struct AlphaBlendTexel {
    static Pixel32 Blend(Pixel32 dst, Pixel32 laid, Pixel32 /*start*/, std::uint32_t strength) {
        return PixelOps::Over(PixelOps::Scale(laid, strength), dst);
    }
};
// Alpha moves towards the laid pixel as well, so fully transparent paint erases.
struct ReplaceTexel {
    static Pixel32 Blend(Pixel32 dst, Pixel32 laid, Pixel32 /*start*/, std::uint32_t strength) {
        return LerpPixel(dst, laid, strength);
    }
};
struct RestoreTexel {
    static Pixel32 Blend(Pixel32 dst, Pixel32 /*laid*/, Pixel32 start, std::uint32_t strength) {
        return LerpPixel(dst, start, strength);
    }
};

// The span of row offsets k (from the bounds' left edge) where |q0 + k * step| < 1;
// a = |step|^2 > 0 and halfInverseA = 1 / (2 a) are the same for every row.
inline bool InsideSpan(Vector2 q0, Vector2 step, float a, float halfInverseA, int count, int& first,
                       int& last) {
    // Solves a * k^2 + b * k + c = 0 for the rim. With q0 = (-1.5, 0) and step = (0.5, 0), a =
    // 0.25, b = -1.5 and c = 1.25, so the roots are k = 1 and k = 5.
    const float b = 2.0f * glm::dot(q0, step);
    const float c = glm::dot(q0, q0) - 1.0f;
    const float disc = b * b - 4.0f * a * c;
    // No real root means the row passes the brush by.
    if (disc < 0) return false;
    const float root = std::sqrt(disc);
    first = std::max(0, static_cast<int>(std::ceil((-b - root) * halfInverseA)));
    last = std::min(count - 1, static_cast<int>(std::floor((-b + root) * halfInverseA)));
    // Fails when the run lies beyond the bounds or falls between two texel centres.
    return first <= last;
}

template <class Texel>
void Paint(const DecalStamp& stamp, const RectInt& bounds, Texture& texture,
           std::span<const Pixel32> start, std::vector<TexelSpan>& touched) {
    const Vector2 step = stamp.texelToBrush[0];
    const float stepSquared = glm::dot(step, step);
    // Written as a negation so that NaN is turned away too.
    if (!(stepSquared > 0)) return;
    const float halfInverseA = 0.5f / stepSquared;
    const BrushShape& shape = *stamp.shape;
    for (int y = bounds.y; y < bounds.YMax(); ++y) {
        const Vector2 offset{static_cast<float>(bounds.x) + 0.5f - stamp.center.x,
                             static_cast<float>(y) + 0.5f - stamp.center.y};
        const Vector2 q0 = stamp.texelToBrush * offset;
        int first = 0, last = -1;
        if (!InsideSpan(q0, step, stepSquared, halfInverseA, bounds.width, first, last)) continue;
        // The end is exclusive, hence the + 1. Rim texels of strength 0 are included, so a run may
        // cover texels that did not change.
        touched.push_back({y, bounds.x + first, bounds.x + last + 1});
        Pixel32* row = texture.MutableRow(y) + bounds.x;
        const Pixel32* startRow =
            start.empty() ? nullptr
                          : start.data() + static_cast<size_t>(y) * texture.Width() + bounds.x;
        // The squared distance |q0 + k step|^2 by forward differences along the row.
        const float k0 = static_cast<float>(first);
        // Expands the square at k0. In the example of InsideSpan, k0 = 1 gives 2.25 - 1.25 = 1 and
        // a delta of -0.75, so the next texel is at 0.25.
        float d2 = glm::dot(q0, q0) + k0 * (2.0f * glm::dot(q0, step) + k0 * stepSquared);
        float delta = 2.0f * glm::dot(q0, step) + (2.0f * k0 + 1.0f) * stepSquared;
        for (int k = first; k <= last; ++k) {
            const std::uint32_t strength = shape.StrengthAtSquaredDistance(d2);
            // Advance before the skip below; otherwise a texel of strength 0 would leave the
            // distance behind for the rest of the row.
            d2 += delta;
            delta += 2.0f * stepSquared;
            if (strength == 0) continue;
            // Without start content the start pixel is 0, so Restore fades towards transparent.
            row[k] = Texel::Blend(row[k], stamp.laid, startRow ? startRow[k] : 0, strength);
        }
    }
}

}  // namespace

RectInt StampBounds(const DecalStamp& stamp, int width, int height) {
    if (!std::isfinite(stamp.center.x) || !std::isfinite(stamp.center.y)) return {};
    // A collapsed map has no inverse and covers no area.
    if (glm::determinant(stamp.texelToBrush) == 0.0f) return {};
    const glm::mat2 brushToTexel = glm::inverse(stamp.texelToBrush);
    // Half extents of the ellipse: the lengths of the inverse map's rows.
    const float ex = std::hypot(brushToTexel[0][0], brushToTexel[1][0]);
    const float ey = std::hypot(brushToTexel[0][1], brushToTexel[1][1]);
    if (!std::isfinite(ex) || !std::isfinite(ey)) return {};
    // Rounds outwards: centre 10.3 with half extent 2 gives edges 8 and 13, so texels 8 to 12.
    const float x0 = std::floor(stamp.center.x - ex), x1 = std::ceil(stamp.center.x + ex);
    const float y0 = std::floor(stamp.center.y - ey), y1 = std::ceil(stamp.center.y + ey);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Tested and clamped as floats, because converting a value beyond int's range is undefined.
    if (x1 <= 0 || y1 <= 0 || x0 >= w || y0 >= h) return {};
    return RectInt::FromEdges(static_cast<int>(std::max(x0, 0.0f)),
                              static_cast<int>(std::max(y0, 0.0f)),
                              static_cast<int>(std::min(x1, w)), static_cast<int>(std::min(y1, h)));
}

// The bounds must lie within the texture, as StampBounds gives them, since rows are written
// without a further check. Runs are appended to touched, and what it already holds stays.
void ApplyStamp(const DecalStamp& stamp, const RectInt& bounds, Texture& texture,
                std::span<const Pixel32> startContent, std::vector<TexelSpan>& touched) {
    if (bounds.IsEmpty() || !stamp.shape) return;
    switch (stamp.blend) {
        case PaintBlendKind::AlphaBlend:
            Paint<AlphaBlendTexel>(stamp, bounds, texture, {}, touched);
            break;
        case PaintBlendKind::Replace:
            Paint<ReplaceTexel>(stamp, bounds, texture, {}, touched);
            break;
        case PaintBlendKind::Restore:
            Paint<RestoreTexel>(stamp, bounds, texture, startContent, touched);
            break;
    }
}

}  // namespace Engine
