#pragma once
// Steps the built-in span functions are made of; each runs over a whole span.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/render/PixelOps.h"
#include "engine/render/PixelVectors.h"
#include "engine/render/ShaderKernel.h"

namespace Engine::KernelSteps {

// How a span is tinted: not at all (white), by one factor (white with alpha), or per channel.
enum class Tint { None, Fade, Full };

inline Tint TintKindOf(Pixel32 tint) {
    if (tint == 0xFFFFFFFFu) return Tint::None;
    const std::uint32_t a = PixelA(tint);
    if (PixelR(tint) == a && PixelG(tint) == a && PixelB(tint) == a) return Tint::Fade;
    return Tint::Full;
}

template <Tint kTint>
inline void ApplyTint(Pixel32 tint, Pixel32* px, int count) {
    if constexpr (kTint == Tint::Fade) {
        const std::uint32_t a = PixelA(tint);
        for (int i = 0; i < count; ++i) px[i] = PixelOps::Scale(px[i], a);
    } else if constexpr (kTint == Tint::Full) {
        for (int i = 0; i < count; ++i) px[i] = PixelOps::Multiply(px[i], tint);
    }
}

// The run of a span between its first and last non-zero coverage byte (empty: none).
struct Run {
    int begin, end;
};
inline Run NonZeroRun(const std::uint8_t* coverage, int count) {
    int begin = 0, end = count;
    while (begin < end && coverage[begin] == 0) ++begin;
    while (end > begin && coverage[end - 1] == 0) --end;
    return {begin, end};
}

// Clears the pixels of a span outside the run.
inline void ClearOutside(const Run& run, Pixel32* px, int count) {
    std::fill(px, px + run.begin, Pixel32{0});
    std::fill(px + run.end, px + count, Pixel32{0});
}

// Scales each pixel by the matching coverage byte, four at a time; fully covered fours
// stay as they are.
inline void ApplyCoverage(const std::uint8_t* coverage, Pixel32* px, int count) {
    namespace V = PixelVectors;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, coverage + i, sizeof four);
        if (four == 0xFFFFFFFFu) continue;
        V::U16x8 low, high;
        V::SpreadCoverage(coverage + i, low, high);
        const V::U8x16 p = V::Load4(px + i);
        V::Store4(px + i, V::Narrow(V::MulDiv255(V::WidenLow(p), low),
                                    V::MulDiv255(V::WidenHigh(p), high)));
    }
    for (; i < count; ++i) px[i] = PixelOps::Scale(px[i], coverage[i]);
}

// The palette colours that the greys of four picture pixels pick.
inline PixelVectors::U8x16 PaletteColours(const Pixel32* palette, const Pixel32* px) {
    const Pixel32 picked[4] = {
        palette[PixelOps::StraightGrey(px[0])], palette[PixelOps::StraightGrey(px[1])],
        palette[PixelOps::StraightGrey(px[2])], palette[PixelOps::StraightGrey(px[3])]};
    return PixelVectors::Load4(picked);
}

// Each picture pixel becomes the palette colour its grey picks, with the picture's alpha.
inline void ReplaceByPalette(const Pixel32* palette, Pixel32* px, int count) {
    namespace V = PixelVectors;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const V::U8x16 p = V::Load4(px + i), c = PaletteColours(palette, px + i);
        V::Store4(px + i, V::Narrow(V::MulDiv255(V::WidenLow(c), V::Alphas(V::WidenLow(p))),
                                    V::MulDiv255(V::WidenHigh(c), V::Alphas(V::WidenHigh(p)))));
    }
    for (; i < count; ++i) {
        const Pixel32 p = px[i];
        px[i] = PixelOps::Scale(palette[PixelOps::StraightGrey(p)], PixelA(p));
    }
}

// Each picture pixel multiplied by the palette colour its grey picks.
inline void MultiplyByPalette(const Pixel32* palette, Pixel32* px, int count) {
    namespace V = PixelVectors;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const V::U8x16 p = V::Load4(px + i), c = PaletteColours(palette, px + i);
        V::Store4(px + i, V::Narrow(V::MulDiv255(V::WidenLow(p), V::WidenLow(c)),
                                    V::MulDiv255(V::WidenHigh(p), V::WidenHigh(c))));
    }
    for (; i < count; ++i)
        px[i] = PixelOps::Multiply(px[i], palette[PixelOps::StraightGrey(px[i])]);
}

// The instantiation of Kernel::Span<kTint> that matches the tint.
template <class Kernel>
SpanFunction SelectByTint(Pixel32 tint) {
    switch (TintKindOf(tint)) {
        case Tint::None:
            return &Kernel::template Span<Tint::None>;
        case Tint::Fade:
            return &Kernel::template Span<Tint::Fade>;
        case Tint::Full:
            break;
    }
    return &Kernel::template Span<Tint::Full>;
}

}  // namespace Engine::KernelSteps
