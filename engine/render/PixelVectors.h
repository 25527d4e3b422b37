#pragma once
// Portable SIMD for pixel loops, through the compiler's vector extensions (GCC and
// Clang lower them to SSE2, NEON or WebAssembly SIMD, or to scalar code where there is
// none). Channels are widened to 16-bit lanes; every result equals the scalar
// arithmetic of PixelOps bit for bit.
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/render/Pixel.h"

namespace Engine::PixelVectors {

// Loads and stores treat a pixel's bytes as r, g, b, a in memory.
static_assert(std::endian::native == std::endian::little,
              "pixel vectors assume little-endian bytes");

using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U64x2 = std::uint64_t __attribute__((vector_size(16)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));

inline U16x8 Splat(std::uint32_t v) {
    return U16x8{} + static_cast<std::uint16_t>(v);
}

inline U8x16 Load4(const Pixel32* p) {
    U8x16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store4(Pixel32* p, U8x16 v) {
    std::memcpy(p, &v, sizeof v);
}
// Two texel pairs (a[0], a[1], b[0], b[1]) in one vector.
inline U8x16 LoadPairs(const Pixel32* a, const Pixel32* b) {
    std::uint64_t lo, hi;
    std::memcpy(&lo, a, 8);
    std::memcpy(&hi, b, 8);
    return reinterpret_cast<U8x16>(U64x2{lo, hi});
}
inline bool AllZero(U8x16 v) {
    const U64x2 q = reinterpret_cast<U64x2>(v);
    return (q[0] | q[1]) == 0;
}
inline bool AllOpaque(U8x16 v) {
    const U64x2 q = reinterpret_cast<U64x2>(v) & 0xFF000000FF000000ull;
    return (q[0] & q[1]) == 0xFF000000FF000000ull;
}

// Bytes 0..7 (pixels 0, 1) or 8..15 (pixels 2, 3) widened to 16-bit lanes.
inline U16x8 WidenLow(U8x16 v) {
    return reinterpret_cast<U16x8>(__builtin_shufflevector(v, U8x16{}, 0, 16, 1, 17, 2, 18, 3, 19,
                                                           4, 20, 5, 21, 6, 22, 7, 23));
}
inline U16x8 WidenHigh(U8x16 v) {
    return reinterpret_cast<U16x8>(__builtin_shufflevector(v, U8x16{}, 8, 24, 9, 25, 10, 26, 11, 27,
                                                           12, 28, 13, 29, 14, 30, 15, 31));
}
// Lanes holding values <= 255 back to bytes: a's pixels first.
inline U8x16 Narrow(U16x8 a, U16x8 b) {
    return __builtin_shufflevector(reinterpret_cast<U8x16>(a), reinterpret_cast<U8x16>(b), 0, 2, 4,
                                   6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
}

// round(x * y / 255) lane by lane, for x, y <= 255.
inline U16x8 MulDiv255(U16x8 x, U16x8 y) {
    const U16x8 t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Each pixel's alpha copied into its four lanes.
inline U16x8 Alphas(U16x8 v) {
    return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7);
}

// Four coverage bytes as per-lane factors: pixels 0, 1 and pixels 2, 3.
inline void SpreadCoverage(const std::uint8_t* c, U16x8& low, U16x8& high) {
    U8x16 v{};
    std::memcpy(&v, c, 4);
    low = reinterpret_cast<U16x8>(__builtin_shufflevector(v, U8x16{}, 0, 16, 0, 16, 0, 16, 0, 16, 1,
                                                          16, 1, 16, 1, 16, 1, 16));
    high = reinterpret_cast<U16x8>(__builtin_shufflevector(v, U8x16{}, 2, 16, 2, 16, 2, 16, 2, 16,
                                                           3, 16, 3, 16, 3, 16, 3, 16));
}

// 32-bit fixed-point positions (16.16): the 8-bit fractions as 32-bit lanes.
inline U32x4 Fractions(U32x4 positions) {
    return (positions >> 8) & 0xFF;
}
// Weight vectors from 32-bit fraction lanes: lane i's fraction in 16-bit lanes 0..3 and
// lane j's in lanes 4..7.
// The fractions are doubled into both 16-bit halves before the shuffle, so the weights
// a loop takes from one fraction vector share that step.
template <int I, int J>
inline U16x8 Weights(U32x4 fractions) {
    const U32x4 doubled = fractions | (fractions << 16);
    return reinterpret_cast<U16x8>(__builtin_shufflevector(doubled, doubled, I, I, J, J));
}

// Alpha-only blends keep two pixels in each 32-bit lane, the first in the low half.
// The fractions of pixel pairs (lanes of `first` and `second`), one pixel per 16-bit lane.
inline U32x4 PairFractions(U32x4 first, U32x4 second) {
    return Fractions(first) | (Fractions(second) << 16);
}
// From texel pairs (left, right) of pixels a, c in `first` and b, d in `second`: the
// alphas as 16-bit lanes (left a, left b, right a, right b, left c, left d, right c, right d).
inline U16x8 PairAlphas(U8x16 first, U8x16 second) {
    const U32x4 a = reinterpret_cast<U32x4>(first), b = reinterpret_cast<U32x4>(second);
    return reinterpret_cast<U16x8>((a >> 24) | ((b >> 8) & 0x00FF0000u));
}
// Lanes I, J, K, L of a 32-bit vector as a 16-bit one.
template <int I, int J, int K, int L>
inline U16x8 Spread(U32x4 v) {
    return reinterpret_cast<U16x8>(__builtin_shufflevector(v, v, I, J, K, L));
}

// (a * (256 - w) + b * w + 128) >> 8 lane by lane: the step of every bilinear blend.
// Written as (a * 256 + (b - a) * w + 128) >> 8 with one multiply: the true sum lies in
// 0 .. 65408, so the 16-bit lanes' wrap-around in (b - a) * w cancels out.
inline U16x8 Lerp(U16x8 a, U16x8 b, U16x8 w) {
    return ((a << 8) + (b - a) * w + 128) >> 8;
}

// Two pixels' horizontal step: each of va, vb holds a (left, right) pair after the
// vertical step; weights holds the first pixel's fraction in lanes 0..3, the second's in
// lanes 4..7. The result: both pixels, one channel per lane.
inline U16x8 LerpColumns(U16x8 va, U16x8 vb, U16x8 weights) {
    const U16x8 left = __builtin_shufflevector(va, vb, 0, 1, 2, 3, 8, 9, 10, 11);
    const U16x8 right = __builtin_shufflevector(va, vb, 4, 5, 6, 7, 12, 13, 14, 15);
    return Lerp(left, right, weights);
}
// Eight pixels' horizontal step after the vertical one: low and high hold pixels 0..3
// and 4..7 as PairAlphas lays them out; weights hold the pixels' fractions in order.
inline U16x8 LerpColumnPairs(U16x8 low, U16x8 high, U32x4 weights) {
    const U32x4 a = reinterpret_cast<U32x4>(low), b = reinterpret_cast<U32x4>(high);
    return Lerp(reinterpret_cast<U16x8>(__builtin_shufflevector(a, b, 0, 2, 4, 6)),
                reinterpret_cast<U16x8>(__builtin_shufflevector(a, b, 1, 3, 5, 7)),
                reinterpret_cast<U16x8>(weights));
}
inline U8x16 LerpPairs(U16x8 va, U16x8 vb, std::uint32_t wa, std::uint32_t wb) {
    const auto a = static_cast<std::uint16_t>(wa), b = static_cast<std::uint16_t>(wb);
    const U16x8 h = LerpColumns(va, vb, U16x8{a, a, a, a, b, b, b, b});
    return Narrow(h, h);
}

}  // namespace Engine::PixelVectors
