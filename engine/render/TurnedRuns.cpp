#include "engine/render/TurnedRuns.h"

#include <cstddef>
#include <cstring>

#include "engine/render/PixelOps.h"
#include "engine/render/PixelVectors.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define GLAMORIA_TURNED_AVX2 1
#include <immintrin.h>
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
    const Pixel32* texels = r.texels;
    V::U32x4 positions{r.fx, r.fy, r.fx + r.dx, r.fy + r.dy};
    const V::U32x4 step{2 * r.dx, 2 * r.dy, 2 * r.dx, 2 * r.dy};
    int i = 0;
    for (; i + 1 < count; i += 2) {
        const V::U16x8 halves = reinterpret_cast<V::U16x8>(positions);
        const Pixel32* a = texels + static_cast<std::size_t>(halves[3]) * w + halves[1];
        const Pixel32* b = texels + static_cast<std::size_t>(halves[7]) * w + halves[5];
        const V::U32x4 f = V::Fractions(positions);
        const V::U8x16 top = V::LoadPairs(a, b), bottom = V::LoadPairs(a + w, b + w);
        const V::U16x8 va = V::Lerp(V::WidenLow(top), V::WidenLow(bottom), V::Weights<1, 1>(f));
        const V::U16x8 vb = V::Lerp(V::WidenHigh(top), V::WidenHigh(bottom), V::Weights<3, 3>(f));
        V::U16x8 two = V::LerpColumns(va, vb, V::Weights<0, 2>(f));
        if constexpr (kResult == Result::Over) {
            // Read as one 64-bit word: a half-filled vector in memory would stall the load.
            std::uint64_t under;
            std::memcpy(&under, px + i, sizeof under);
            const V::U8x16 d = reinterpret_cast<V::U8x16>(V::U64x2{under, 0});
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

// (a * (256 - w) + b * w + 128) >> 8 lane by lane, as a + ((b - a) * w + 128) >> 8 with the
// rounding multiply: w7 holds w << 7, so (d * w7 + 2^14) >> 15 is exactly that step.
GLAMORIA_AVX2 inline __m256i Lerp(__m256i a, __m256i b, __m256i w7) {
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), w7));
}

GLAMORIA_AVX2 inline __m256i Widen(V::U8x16 v) {
    return _mm256_cvtepu8_epi16(reinterpret_cast<__m128i>(v));
}

// Four pixels at positions xs, ys (32-bit lanes), one channel per 16-bit lane of 256-bit
// vectors; under holds the target's four pixels when laid Over. Pixels 0 and 2 share a
// vector of texel pairs, and 1 and 3 another, so that splitting the blended pairs into
// left and right texels stays within each 128-bit half and leaves the pixels in order.
template <Result kResult>
GLAMORIA_AVX2 inline __m128i Four(const Pixel32* texels, int w, __m128i xs, __m128i ys,
                                  __m128i under) {
    const __m128i at =
        _mm_add_epi32(_mm_mullo_epi32(_mm_srli_epi32(ys, kFractionBits), _mm_set1_epi32(w)),
                      _mm_srli_epi32(xs, kFractionBits));
    const Pixel32* t0 = texels + static_cast<std::uint32_t>(_mm_cvtsi128_si32(at));
    const Pixel32* t1 = texels + static_cast<std::uint32_t>(_mm_extract_epi32(at, 1));
    const Pixel32* t2 = texels + static_cast<std::uint32_t>(_mm_extract_epi32(at, 2));
    const Pixel32* t3 = texels + static_cast<std::uint32_t>(_mm_extract_epi32(at, 3));
    // The blend weights shifted left by 7, from the fractions' high bytes, spread over
    // their pixels' lanes (pixel k's weight is in the low half of 32-bit lane k).
    const __m128i weightBits = _mm_set1_epi32(0x7F80);
    const __m256i wx =
        _mm256_broadcastsi128_si256(_mm_and_si128(_mm_srli_epi32(xs, 1), weightBits));
    const __m256i wy =
        _mm256_broadcastsi128_si256(_mm_and_si128(_mm_srli_epi32(ys, 1), weightBits));
    const __m256i spreadX = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 8, 9,
                                             8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    const __m256i spread02 = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 8, 9,
                                              8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9);
    const __m256i spread13 =
        _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 12, 13, 12, 13, 12, 13, 12,
                         13, 12, 13, 12, 13, 12, 13, 12, 13);
    // Lanes: left and right texels of pixel 0 | of pixel 2 (and 1 | 3), blended down.
    const __m256i v02 = Lerp(Widen(V::LoadPairs(t0, t2)), Widen(V::LoadPairs(t0 + w, t2 + w)),
                             _mm256_shuffle_epi8(wy, spread02));
    const __m256i v13 = Lerp(Widen(V::LoadPairs(t1, t3)), Widen(V::LoadPairs(t1 + w, t3 + w)),
                             _mm256_shuffle_epi8(wy, spread13));
    // Then across: pixels 0, 1 | 2, 3.
    __m256i four = Lerp(_mm256_unpacklo_epi64(v02, v13), _mm256_unpackhi_epi64(v02, v13),
                        _mm256_shuffle_epi8(wx, spreadX));
    if constexpr (kResult == Result::Over) {
        // four + round(under * (255 - alpha) / 255), the division as (t * 257) >> 16.
        const __m256i alphas = _mm256_shuffle_epi8(
            four, _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6,
                                   7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
        const __m256i t =
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_cvtepu8_epi16(under),
                                                _mm256_sub_epi16(_mm256_set1_epi16(255), alphas)),
                             _mm256_set1_epi16(128));
        four = _mm256_add_epi16(four, _mm256_mulhi_epu16(t, _mm256_set1_epi16(257)));
        // Back to bytes keeping each lane's low byte, as the other blends do.
        four = _mm256_and_si256(four, _mm256_set1_epi16(0xFF));
    }
    return _mm_packus_epi16(_mm256_castsi256_si128(four), _mm256_extracti128_si256(four, 1));
}

// Four pixels per step; the last one to three pixels repeat the run's last position in
// the lanes past its end, so that they read inside the texture too, and only the run's
// pixels are stored.
template <Result kResult>
GLAMORIA_AVX2 void Wide(const Run& r, int count, Pixel32* px) {
    const auto dx = static_cast<int>(r.dx), dy = static_cast<int>(r.dy);
    __m128i xs = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(r.fx)),
                               _mm_mullo_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(dx)));
    __m128i ys = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(r.fy)),
                               _mm_mullo_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(dy)));
    const __m128i stepX = _mm_set1_epi32(4 * dx), stepY = _mm_set1_epi32(4 * dy);
    const Pixel32* texels = r.texels;
    const int w = r.width;
    int i = 0;
    for (; i + 3 < count; i += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(px + i);
        const __m128i under = kResult == Result::Over ? _mm_loadu_si128(at) : __m128i{};
        _mm_storeu_si128(at, Four<kResult>(texels, w, xs, ys, under));
        xs = _mm_add_epi32(xs, stepX), ys = _mm_add_epi32(ys, stepY);
    }
    const int left = count - i;
    if (left == 0) return;
    const __m128i last = _mm_set1_epi32(left - 1);
    const __m128i lanes = _mm_min_epi32(_mm_setr_epi32(0, 1, 2, 3), last);
    xs = _mm_add_epi32(_mm_set1_epi32(_mm_cvtsi128_si32(xs)),
                       _mm_mullo_epi32(lanes, _mm_set1_epi32(dx)));
    ys = _mm_add_epi32(_mm_set1_epi32(_mm_cvtsi128_si32(ys)),
                       _mm_mullo_epi32(lanes, _mm_set1_epi32(dy)));
    __m128i under{};
    if constexpr (kResult == Result::Over) std::memcpy(&under, px + i, left * sizeof(Pixel32));
    const __m128i four = Four<kResult>(texels, w, xs, ys, under);
    std::memcpy(px + i, &four, left * sizeof(Pixel32));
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
        Wide<kResult>(r, count, px);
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
