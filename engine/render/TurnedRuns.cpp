#include "engine/render/TurnedRuns.h"

#include <cstddef>
#include <cstring>

#include "engine/render/PixelOps.h"
#include "engine/render/PixelVectors.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define GLAMORIA_TURNED_AVX2 1
#else
#define GLAMORIA_TURNED_AVX2 0
#endif

namespace Engine::TurnedRuns {

namespace {

namespace V = PixelVectors;

constexpr int kFractionBits = 16;

const Pixel32* BlockAt(const Run& r, std::uint32_t fx, std::uint32_t fy) {
    return r.texels + static_cast<std::size_t>(fy >> kFractionBits) * r.width +
           (fx >> kFractionBits);
}

// The last pixels of a run, one at a time.
void Scalar(const Run& r, std::uint32_t fx, std::uint32_t fy, int count, Pixel32* px,
            Result result) {
    const int w = r.width;
    for (int i = 0; i < count; ++i, fx += r.dx, fy += r.dy) {
        const Pixel32* t = BlockAt(r, fx, fy);
        const Pixel32 s =
            PixelOps::Bilerp(t[0], t[1], t[w], t[w + 1], (fx >> 8) & 0xFF, (fy >> 8) & 0xFF);
        px[i] = result == Result::Write ? s : PixelOps::Over(s, px[i]);
    }
}

// Two pixels per step: their positions (x, y of the first, x, y of the second) in one
// vector, whose 16-bit halves are the texel indices. The pixels' channels stay in 16-bit
// lanes from the blocks' reads to the blend Over the target.
template <Result kResult>
void Portable(const Run& r, int count, Pixel32* px) {
    const int w = r.width;
    V::U32x4 positions{r.fx, r.fy, r.fx + r.dx, r.fy + r.dy};
    const V::U32x4 step{2 * r.dx, 2 * r.dy, 2 * r.dx, 2 * r.dy};
    int i = 0;
    for (; i + 1 < count; i += 2) {
        const V::U16x8 halves = reinterpret_cast<V::U16x8>(positions);
        const Pixel32* a = r.texels + static_cast<std::size_t>(halves[3]) * w + halves[1];
        const Pixel32* b = r.texels + static_cast<std::size_t>(halves[7]) * w + halves[5];
        const V::U32x4 f = V::Fractions(positions);
        const V::U8x16 top = V::LoadPairs(a, b), bottom = V::LoadPairs(a + w, b + w);
        const V::U16x8 va = V::Lerp(V::WidenLow(top), V::WidenLow(bottom), V::Weights<1, 1>(f));
        const V::U16x8 vb = V::Lerp(V::WidenHigh(top), V::WidenHigh(bottom), V::Weights<3, 3>(f));
        V::U16x8 two = V::LerpColumns(va, vb, V::Weights<0, 2>(f));
        if constexpr (kResult == Result::Over) {
            V::U8x16 d{};
            std::memcpy(&d, px + i, 2 * sizeof(Pixel32));
            two += V::MulDiv255(V::WidenLow(d), 255 - V::Alphas(two));
        }
        const V::U8x16 bytes = V::Narrow(two, two);
        std::memcpy(px + i, &bytes, 2 * sizeof(Pixel32));
        positions += step;
    }
    Scalar(r, positions[0], positions[1], count - i, px + i, kResult);
}

#if GLAMORIA_TURNED_AVX2

#define GLAMORIA_AVX2 __attribute__((target("avx2")))

using U16x16 = std::uint16_t __attribute__((vector_size(32)));
using U32x8 = std::uint32_t __attribute__((vector_size(32)));

GLAMORIA_AVX2 inline U16x16 Lerp(U16x16 a, U16x16 b, U16x16 w) {
    return ((a << 8) + (b - a) * w + 128) >> 8;
}
GLAMORIA_AVX2 inline U16x16 MulDiv255(U16x16 x, U16x16 y) {
    const U16x16 t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}
GLAMORIA_AVX2 inline U16x16 Widen(V::U8x16 v) {
    return __builtin_convertvector(v, U16x16);
}

// Four pixels per step, one channel per 16-bit lane of 256-bit vectors. Pixels 0 and 2
// share a vector of texel pairs, and 1 and 3 another, so that splitting the blended
// pairs into left and right texels stays within each 128-bit half and leaves the pixels
// in order.
template <Result kResult>
GLAMORIA_AVX2 int Wide(const Run& r, int count, Pixel32* px) {
    const int w = r.width;
    const Pixel32* texels = r.texels;
    V::U32x4 xs{r.fx, r.fx + r.dx, r.fx + 2 * r.dx, r.fx + 3 * r.dx};
    V::U32x4 ys{r.fy, r.fy + r.dy, r.fy + 2 * r.dy, r.fy + 3 * r.dy};
    const V::U32x4 stepX = V::U32x4{} + 4 * r.dx, stepY = V::U32x4{} + 4 * r.dy;
    const V::U32x4 width = V::U32x4{} + static_cast<std::uint32_t>(w);
    int i = 0;
    for (; i + 3 < count; i += 4) {
        const V::U32x4 at = (ys >> kFractionBits) * width + (xs >> kFractionBits);
        const Pixel32 *t0 = texels + at[0], *t1 = texels + at[1];
        const Pixel32 *t2 = texels + at[2], *t3 = texels + at[3];
        // Each fraction in both 16-bit halves of its lane, then spread over its pixel's lanes.
        const V::U32x4 fx = V::Fractions(xs), fy = V::Fractions(ys);
        const U32x8 wx = __builtin_shufflevector(fx | (fx << 16), fx, 0, 0, 1, 1, 2, 2, 3, 3);
        const V::U32x4 fy2 = fy | (fy << 16);
        const U32x8 wy02 = __builtin_shufflevector(fy2, fy2, 0, 0, 0, 0, 2, 2, 2, 2);
        const U32x8 wy13 = __builtin_shufflevector(fy2, fy2, 1, 1, 1, 1, 3, 3, 3, 3);
        // Lanes: left and right texels of pixel 0 | of pixel 2 (and 1 | 3).
        const U16x16 v02 = Lerp(Widen(V::LoadPairs(t0, t2)), Widen(V::LoadPairs(t0 + w, t2 + w)),
                                reinterpret_cast<U16x16>(wy02));
        const U16x16 v13 = Lerp(Widen(V::LoadPairs(t1, t3)), Widen(V::LoadPairs(t1 + w, t3 + w)),
                                reinterpret_cast<U16x16>(wy13));
        const U16x16 left = __builtin_shufflevector(v02, v13, 0, 1, 2, 3, 16, 17, 18, 19, 8, 9, 10,
                                                    11, 24, 25, 26, 27);
        const U16x16 right = __builtin_shufflevector(v02, v13, 4, 5, 6, 7, 20, 21, 22, 23, 12, 13,
                                                     14, 15, 28, 29, 30, 31);
        U16x16 four = Lerp(left, right, reinterpret_cast<U16x16>(wx));
        if constexpr (kResult == Result::Over) {
            const U16x16 alphas = __builtin_shufflevector(four, four, 3, 3, 3, 3, 7, 7, 7, 7, 11,
                                                          11, 11, 11, 15, 15, 15, 15);
            four += MulDiv255(Widen(V::Load4(px + i)), 255 - alphas);
        }
        V::Store4(px + i, __builtin_convertvector(four, V::U8x16));
        xs += stepX, ys += stepY;
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

template <Result kResult>
bool DrawAs(const Run& r, int count, Pixel32* px, Path path) {
#if GLAMORIA_TURNED_AVX2
    if (path != Path::Portable && HasAvx2()) {
        const int done = Wide<kResult>(r, count, px);
        const auto k = static_cast<std::uint32_t>(done);
        Scalar(r, r.fx + k * r.dx, r.fy + k * r.dy, count - done, px + done, kResult);
        return true;
    }
#endif
    if (path == Path::Wide) return false;
    Portable<kResult>(r, count, px);
    return true;
}

}  // namespace

bool Draw(const Run& run, int count, Pixel32* px, Result result, Path path) {
    return result == Result::Write ? DrawAs<Result::Write>(run, count, px, path)
                                   : DrawAs<Result::Over>(run, count, px, path);
}

}  // namespace Engine::TurnedRuns
