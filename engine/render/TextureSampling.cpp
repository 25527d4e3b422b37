// Reading textures along a span of target pixels: positions step in 16.16 fixed point
// from the start of the pixel's row, so a pixel's value depends only on where it is. Runs that stay
// clear of the texture's edges take the fast paths; the edges are clamped or wrapped texel by
// texel. Every path computes the same bilinear formula (PixelOps::Bilerp).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/PixelOps.h"
#include "engine/render/PixelVectors.h"
#include "engine/render/ShaderKernel.h"
#include "engine/render/TurnedRuns.h"

namespace Engine {

namespace {

namespace V = PixelVectors;

constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;
// Positions stay far from the 64-bit limits whatever the quad's mapping.
constexpr double kPositionLimit = 1e12;
// Texels a span may pre-blend between two rows (a little more than a chunk's worth).
constexpr int kRowCache = 2 * kSpanChunk + 8;

// Rounded half away from zero, as std::llround, without the library call: within the
// limits the whole part and the rest are exact.
std::int64_t ToFixed(double v) {
    const double x = std::clamp(v * kOne, -kPositionLimit, kPositionLimit);
    if (std::isnan(x)) return std::llround(x);
    const auto whole = static_cast<std::int64_t>(x);
    const double rest = x - static_cast<double>(whole);
    return whole + (rest >= 0.5) - (rest <= -0.5);
}

struct SpanStart {
    std::int64_t fx, fy, dx, dy;
};

// Where pixel x of row y reads: the row's position at x = 0 plus x whole steps, all in
// fixed point, so a pixel reads the same place whichever span it is drawn in (a redrawn
// region matches the full frame). Bilinear positions carry half of the blend's 1/256
// step, so the blend weight is the nearest one rather than the one below: a picture
// drawn within a hair of its own texel grid (a full-screen background) reads whole
// texels and takes the copy path.
SpanStart StartOf(const TextureSampler& s, int x, int y) {
    const double py = y + 0.5;
    const std::int64_t bias = s.filter == FilterMode::Bilinear ? 1 << (kFractionBits - 9) : 0;
    const std::int64_t dx = ToFixed(s.txx), dy = ToFixed(s.tyx);
    const std::int64_t rowX = ToFixed(s.txx * 0.5 + s.txy * py + s.tx0) + bias;
    const std::int64_t rowY = ToFixed(s.tyx * 0.5 + s.tyy * py + s.ty0) + bias;
    const auto at = [](std::int64_t row, std::int64_t step, int x) {
        constexpr auto limit = static_cast<std::int64_t>(kPositionLimit);
        return std::clamp<std::int64_t>(row + step * x, -limit, limit);
    };
    return {at(rowX, dx, x), at(rowY, dy, x), dx, dy};
}

std::uint32_t Fraction8(std::int64_t f) {
    return static_cast<std::uint32_t>(f >> 8) & 0xFF;
}
int Whole(std::int64_t f) {
    return static_cast<int>(f >> kFractionBits);
}

// Asks for the cache lines of `count` texels from `from` on, ahead of their use: the rows
// of a picture the next row of pixels reads lie a whole texture row apart, where the
// processor's own prefetching finds them late.
void PrefetchTexels(const Pixel32* from, int count) {
    constexpr int kLine = 64 / sizeof(Pixel32);
    for (int k = 0; k < count; k += kLine) __builtin_prefetch(from + k);
    if (count > 0) __builtin_prefetch(from + count - 1);
}

// The texture row that the next row of pixels reads first, for a span at position fy.
int NextRow(const TextureSampler& s, std::int64_t fy) {
    return std::clamp(Whole(fy + ToFixed(s.tyy)), 0, s.height - 1);
}

// Where results go: whole pixels or only their alpha.
struct PixelSink {
    Pixel32* out;
    PixelSink From(int i) const { return {out + i}; }
    void Point(int i, Pixel32 t) const { out[i] = t; }
    void Bilinear(int i, Pixel32 t00, Pixel32 t01, Pixel32 t10, Pixel32 t11, std::uint32_t fx,
                  std::uint32_t fy) const {
        out[i] = PixelOps::Bilerp(t00, t01, t10, t11, fx, fy);
    }
    void Copy(const Pixel32* from, int count) const {
        std::memcpy(out, from, count * sizeof(Pixel32));
    }
    // Tiles that settle a run: clear ones, which read transparent.
    static constexpr std::uint8_t kPlainTiles = Texture::kTileClear;
    void Plain(std::uint8_t flags, int begin, int end) const {
        (void)flags;
        std::fill(out + begin, out + end, Pixel32{0});
    }
};

struct AlphaSink {
    std::uint8_t* out;
    AlphaSink From(int i) const { return {out + i}; }
    void Point(int i, Pixel32 t) const { out[i] = static_cast<std::uint8_t>(PixelA(t)); }
    void Bilinear(int i, Pixel32 t00, Pixel32 t01, Pixel32 t10, Pixel32 t11, std::uint32_t fx,
                  std::uint32_t fy) const {
        out[i] = static_cast<std::uint8_t>(
            PixelOps::BilerpByte(PixelA(t00), PixelA(t01), PixelA(t10), PixelA(t11), fx, fy));
    }
    void Copy(const Pixel32* from, int count) const {
        for (int i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(PixelA(from[i]));
    }
    // Tiles that settle a run: clear ones (alpha 0) and opaque ones (alpha 255).
    static constexpr std::uint8_t kPlainTiles = Texture::kTileClear | Texture::kTileOpaque;
    void Plain(std::uint8_t flags, int begin, int end) const {
        std::fill(out + begin, out + end, (flags & Texture::kTileClear) ? 0 : 255);
    }
};

// Pixels laid Over what the target holds.
struct OverSink {
    Pixel32* out;
    OverSink From(int i) const { return {out + i}; }
    void Point(int i, Pixel32 t) const { out[i] = PixelOps::Over(t, out[i]); }
    void Bilinear(int i, Pixel32 t00, Pixel32 t01, Pixel32 t10, Pixel32 t11, std::uint32_t fx,
                  std::uint32_t fy) const {
        Point(i, PixelOps::Bilerp(t00, t01, t10, t11, fx, fy));
    }
    void Copy(const Pixel32* from, int count) const {
        for (int i = 0; i < count; ++i) Point(i, from[i]);
    }
    // Tiles that settle a run: clear ones, which leave the target as it is.
    static constexpr std::uint8_t kPlainTiles = Texture::kTileClear;
    void Plain(std::uint8_t, int, int) const {}
};

// One row of texels read one after another: a plain copy.
template <class Sink>
bool TryCopy(const TextureSampler& s, const SpanStart& p, int count, const Sink& sink) {
    if (p.dx != (std::int64_t{1} << kFractionBits) || p.dy != 0) return false;
    if (s.filter == FilterMode::Bilinear && (Fraction8(p.fx) != 0 || Fraction8(p.fy) != 0))
        return false;
    const int ix = Whole(p.fx), iy = Whole(p.fy);
    if (ix < 0 || ix + count > s.width || iy < 0 || iy >= s.height) return false;
    PrefetchTexels(s.texels + static_cast<size_t>(NextRow(s, p.fy)) * s.width + ix, count);
    sink.Copy(s.texels + static_cast<size_t>(iy) * s.width + ix, count);
    return true;
}

template <class Sink>
void PointClamp(const TextureSampler& s, SpanStart p, int count, const Sink& sink) {
    const int w = s.width, h = s.height;
    for (int i = 0; i < count; ++i) {
        const int x = std::clamp(Whole(p.fx), 0, w - 1), y = std::clamp(Whole(p.fy), 0, h - 1);
        sink.Point(i, s.texels[static_cast<size_t>(y) * w + x]);
        p.fx += p.dx;
        p.fy += p.dy;
    }
}

template <class Sink>
void BilinearClamp(const TextureSampler& s, SpanStart p, int begin, int end, const Sink& sink) {
    const int w = s.width, h = s.height;
    p.fx += p.dx * begin, p.fy += p.dy * begin;
    for (int i = begin; i < end; ++i) {
        const int ix = Whole(p.fx), iy = Whole(p.fy);
        const int x0 = std::clamp(ix, 0, w - 1), x1 = std::clamp(ix + 1, 0, w - 1);
        const Pixel32* r0 = s.texels + static_cast<size_t>(std::clamp(iy, 0, h - 1)) * w;
        const Pixel32* r1 = s.texels + static_cast<size_t>(std::clamp(iy + 1, 0, h - 1)) * w;
        sink.Bilinear(i, r0[x0], r0[x1], r1[x0], r1[x1], Fraction8(p.fx), Fraction8(p.fy));
        p.fx += p.dx;
        p.fy += p.dy;
    }
}

// Repeat: positions are kept within one period of the texture.
struct Period {
    std::int64_t length;
    std::int64_t Wrap(std::int64_t v) const {
        v %= length;
        return v < 0 ? v + length : v;
    }
    void Step(std::int64_t& v, std::int64_t step) const {
        v += step;
        if (v >= length)
            v -= length;
        else if (v < 0)
            v += length;
    }
};

template <class Sink>
void PointRepeat(const TextureSampler& s, SpanStart p, int count, const Sink& sink) {
    const Period px{std::int64_t{s.width} << kFractionBits},
        py{std::int64_t{s.height} << kFractionBits};
    p.fx = px.Wrap(p.fx), p.fy = py.Wrap(p.fy);
    p.dx = p.dx % px.length, p.dy = p.dy % py.length;
    for (int i = 0; i < count; ++i) {
        sink.Point(i, s.texels[static_cast<size_t>(Whole(p.fy)) * s.width + Whole(p.fx)]);
        px.Step(p.fx, p.dx);
        py.Step(p.fy, p.dy);
    }
}

// The indices i in [0, count) whose position p0 + i * d has its whole part in [0, last].
struct IndexRange {
    int begin, end;
};
IndexRange Within(std::int64_t p0, std::int64_t d, int count, int last) {
    if (last < 0) return {0, 0};
    const std::int64_t lo = 0, hi = (std::int64_t{last} + 1) << kFractionBits;  // lo <= p < hi
    if (d == 0) return p0 >= lo && p0 < hi ? IndexRange{0, count} : IndexRange{0, 0};
    const auto ceilDiv = [](std::int64_t a, std::int64_t b) {
        return a >= 0 ? (a + b - 1) / b : -((-a) / b);
    };
    std::int64_t first, stop;
    if (d > 0) {
        first = ceilDiv(lo - p0, d);
        stop = ceilDiv(hi - p0, d);
    } else {
        first = ceilDiv(p0 - hi + 1, -d);
        stop = ceilDiv(p0 - lo + 1, -d);
    }
    first = std::clamp<std::int64_t>(first, 0, count);
    stop = std::clamp<std::int64_t>(stop, first, count);
    return {static_cast<int>(first), static_cast<int>(stop)};
}

// ---- runs inside the texture -------------------------------------------------------
// Positions there are small and positive: 32 bits with wrapping steps.
struct InsidePosition {
    std::uint32_t fx, fy, dx, dy;
    InsidePosition(const SpanStart& p, int begin)
        : fx(static_cast<std::uint32_t>(p.fx + p.dx * begin)),
          fy(static_cast<std::uint32_t>(p.fy + p.dy * begin)),
          dx(static_cast<std::uint32_t>(p.dx)),
          dy(static_cast<std::uint32_t>(p.dy)) {}
};

// Any direction, alphas only: eight pixels per step. Even pixels' positions sit in one
// vector and odd pixels' in another, so each pixel pair's fractions share a 32-bit lane
// (V::PairFractions); the four alphas of each pixel's 2 x 2 block are gathered into
// 16-bit lanes, blended down the columns and then across.
void InsideAlphas(const TextureSampler& s, const SpanStart& p, int begin, int end,
                  std::uint8_t* out) {
    const int w = s.width;
    const Pixel32* texels = s.texels;
    InsidePosition q(p, begin);
    const auto block = [&](std::uint32_t fx, std::uint32_t fy) {
        return texels + static_cast<size_t>(fy >> kFractionBits) * w + (fx >> kFractionBits);
    };
    int i = begin;
    V::U32x4 evenX{q.fx, q.fx + 2 * q.dx, q.fx + 4 * q.dx, q.fx + 6 * q.dx};
    V::U32x4 evenY{q.fy, q.fy + 2 * q.dy, q.fy + 4 * q.dy, q.fy + 6 * q.dy};
    V::U32x4 oddX = evenX + q.dx, oddY = evenY + q.dy;
    const V::U32x4 stepX = V::U32x4{} + 8 * q.dx, stepY = V::U32x4{} + 8 * q.dy;
    for (; i + 7 < end; i += 8) {
        // The 16-bit halves of the positions: odd lanes hold the texel indices.
        const V::U16x8 ex = reinterpret_cast<V::U16x8>(evenX),
                       ey = reinterpret_cast<V::U16x8>(evenY);
        const V::U16x8 ox = reinterpret_cast<V::U16x8>(oddX), oy = reinterpret_cast<V::U16x8>(oddY);
        const auto at = [&](V::U16x8 xs, V::U16x8 ys, int lane) {
            return texels + static_cast<size_t>(ys[lane]) * w + xs[lane];
        };
        const Pixel32* even[4] = {at(ex, ey, 1), at(ex, ey, 3), at(ex, ey, 5), at(ex, ey, 7)};
        const Pixel32* odd[4] = {at(ox, oy, 1), at(ox, oy, 3), at(ox, oy, 5), at(ox, oy, 7)};
        // Pixels 0..3, then 4..7: lanes (top left, top right) of pixel 0, of pixel 1, ...
        const auto rowAlphas = [&](int k, int row) {
            return V::PairAlphas(V::LoadPairs(even[k] + row, even[k + 1] + row),
                                 V::LoadPairs(odd[k] + row, odd[k + 1] + row));
        };
        const V::U32x4 fy = V::PairFractions(evenY, oddY);
        const V::U16x8 low = V::Lerp(rowAlphas(0, 0), rowAlphas(0, w), V::Spread<0, 0, 1, 1>(fy));
        const V::U16x8 high = V::Lerp(rowAlphas(2, 0), rowAlphas(2, w), V::Spread<2, 2, 3, 3>(fy));
        const V::U16x8 alphas = V::LerpColumnPairs(low, high, V::PairFractions(evenX, oddX));
        const V::U8x16 bytes = V::Narrow(alphas, alphas);
        std::memcpy(out + i, &bytes, 8);
        evenX += stepX, evenY += stepY, oddX += stepX, oddY += stepY;
    }
    for (std::uint32_t fx = evenX[0], fy = evenY[0]; i < end; ++i, fx += q.dx, fy += q.dy) {
        const Pixel32* t = block(fx, fy);
        out[i] = static_cast<std::uint8_t>(
            PixelOps::BilerpByte(PixelA(t[0]), PixelA(t[1]), PixelA(t[w]), PixelA(t[w + 1]),
                                 (fx >> 8) & 0xFF, (fy >> 8) & 0xFF));
    }
}

// Any direction: each pixel reads its own 2 x 2 block, written or blended Over out.
TurnedRuns::Run TurnedRun(const TextureSampler& s, const SpanStart& p, int begin) {
    const InsidePosition q(p, begin);
    return {s.texels, s.width, q.fx, q.fy, q.dx, q.dy};
}

// Along a texel row (no rotation): the two rows are blended once per texel, then each
// pixel blends two neighbours of that row. False when the run covers too many texels.
bool InsideRowPixels(const TextureSampler& s, const SpanStart& p, int begin, int end,
                     Pixel32* out) {
    const InsidePosition q(p, begin);
    const int first = static_cast<int>(
        std::min(q.fx, q.fx + q.dx * static_cast<std::uint32_t>(end - 1 - begin)) >> kFractionBits);
    const int last = static_cast<int>(
        std::max(q.fx, q.fx + q.dx * static_cast<std::uint32_t>(end - 1 - begin)) >> kFractionBits);
    const int texels = last - first + 2;
    if (texels > kRowCache || texels > 2 * (end - begin) + 4) return false;
    const std::uint32_t fy = (q.fy >> 8) & 0xFF;
    const Pixel32* row0 = s.texels + static_cast<size_t>(q.fy >> kFractionBits) * s.width + first;
    const Pixel32* row = row0;
    const int next = NextRow(s, q.fy);
    PrefetchTexels(s.texels + static_cast<size_t>(next) * s.width + first, texels);
    if (next + 1 < s.height)
        PrefetchTexels(s.texels + static_cast<size_t>(next + 1) * s.width + first, texels);
    alignas(16) Pixel32 blended[kRowCache];
    if (fy != 0) {
        const Pixel32* row1 = row0 + s.width;
        const V::U16x8 w = V::Splat(fy);
        int k = 0;
        for (; k + 4 <= texels; k += 4) {
            const V::U8x16 a = V::Load4(row0 + k), b = V::Load4(row1 + k);
            V::Store4(blended + k, V::Narrow(V::Lerp(V::WidenLow(a), V::WidenLow(b), w),
                                             V::Lerp(V::WidenHigh(a), V::WidenHigh(b), w)));
        }
        for (; k < texels; ++k)
            blended[k] = PixelOps::Bilerp(row0[k], row0[k], row1[k], row1[k], 0, fy);
        row = blended;
    }
    std::uint32_t fx = q.fx - (static_cast<std::uint32_t>(first) << kFractionBits);
    if (q.dx == 1u << kFractionBits && ((fx >> 8) & 0xFF) == 0) {
        // One whole texel a pixel (a picture stretched only upwards, or moved by part of a
        // pixel upwards): blending across leaves the texels as they are.
        std::memcpy(out + begin, row + (fx >> kFractionBits), (end - begin) * sizeof(Pixel32));
        return true;
    }
    int i = begin;
    // Four pixels per step: positions in one vector, whose 16-bit halves are the texel
    // index (high) and the fraction (high byte of the low half).
    V::U32x4 positions{fx, fx + q.dx, fx + 2 * q.dx, fx + 3 * q.dx};
    const V::U32x4 step = V::U32x4{} + 4 * q.dx;
    for (; i + 3 < end; i += 4) {
        const V::U16x8 halves = reinterpret_cast<V::U16x8>(positions);
        const V::U32x4 f = V::Fractions(positions);
        const V::U8x16 ab = V::LoadPairs(row + halves[1], row + halves[3]);
        const V::U8x16 cd = V::LoadPairs(row + halves[5], row + halves[7]);
        const V::U16x8 hAB = V::LerpColumns(V::WidenLow(ab), V::WidenHigh(ab), V::Weights<0, 1>(f));
        const V::U16x8 hCD = V::LerpColumns(V::WidenLow(cd), V::WidenHigh(cd), V::Weights<2, 3>(f));
        V::Store4(out + i, V::Narrow(hAB, hCD));
        positions += step;
    }
    fx = positions[0];
    for (; i + 1 < end; i += 2) {
        const std::uint32_t fxB = fx + q.dx;
        const V::U8x16 pairs =
            V::LoadPairs(row + (fx >> kFractionBits), row + (fxB >> kFractionBits));
        const V::U8x16 two = V::LerpPairs(V::WidenLow(pairs), V::WidenHigh(pairs), (fx >> 8) & 0xFF,
                                          (fxB >> 8) & 0xFF);
        std::memcpy(out + i, &two, 2 * sizeof(Pixel32));
        fx = fxB + q.dx;
    }
    if (i < end) {
        const Pixel32* t = row + (fx >> kFractionBits);
        out[i] = PixelOps::Bilerp(t[0], t[1], t[0], t[1], (fx >> 8) & 0xFF, 0);
    }
    return true;
}

// The fewest pixels of an inside run checked against the tiles at a time; plain stretches
// inside a run are looked for only where one check covers at least kInnerChunk pixels (a
// picture drawn enlarged), elsewhere only its ends are trimmed.
constexpr int kTileChunk = 8;
constexpr int kInnerChunk = 32;

// The flags `wanted` that every tile holds in which the 2 x 2 blocks of pixels first ..
// last of an inside run start. Positions step evenly, so the blocks lie within those of
// the two ends.
std::uint8_t ChunkTiles(const TextureSampler& s, const SpanStart& p, int first, int last,
                        std::uint8_t wanted) {
    const auto tile = [](std::int64_t f) { return Whole(f) / Texture::kTile; };
    const std::int64_t xa = p.fx + p.dx * first, xb = p.fx + p.dx * last;
    const std::int64_t ya = p.fy + p.dy * first, yb = p.fy + p.dy * last;
    const int tx0 = tile(std::min(xa, xb)), tx1 = tile(std::max(xa, xb));
    const int ty0 = tile(std::min(ya, yb)), ty1 = tile(std::max(ya, yb));
    for (int ty = ty0; ty <= ty1; ++ty) {
        const std::uint8_t* row = s.tiles + static_cast<size_t>(ty) * s.tileColumns;
        for (int tx = tx0; tx <= tx1 && wanted != 0; ++tx) wanted &= row[tx];
    }
    return wanted;
}

// An inside run along one row of texels (no rotation): it crosses one row of tiles, so
// each stretch of tiles with the same plain flags is found by reading the flags one after
// another, and its pixels by one division. The stretches at the run's ends are written
// from the flags, and inner ones that cover at least kInnerChunk pixels.
template <class Sink, class Draw>
void SkippingPlainTileColumns(const TextureSampler& s, const SpanStart& p, int begin, int end,
                              std::uint8_t wanted, const Sink& sink, Draw&& draw) {
    constexpr int kTile = Texture::kTile;
    const std::uint8_t* flags = s.tiles + static_cast<size_t>(Whole(p.fy) / kTile) * s.tileColumns;
    const std::int64_t first = p.fx + p.dx * begin;
    const auto column = [&](int i) { return Whole(first + p.dx * (i - begin)) / kTile; };
    // The pixels of the run that read tile columns a .. b (a <= b).
    const auto pixels = [&](int a, int b) {
        const IndexRange r = Within(first - (std::int64_t{a} * kTile << kFractionBits), p.dx,
                                    end - begin, (b - a + 1) * kTile - 1);
        return IndexRange{begin + r.begin, begin + r.end};
    };
    const int step = p.dx >= 0 ? 1 : -1;
    const int stop = column(end - 1) + step;
    int pending = begin;
    for (int tile = column(begin); tile != stop;) {
        const std::uint8_t plain = flags[tile] & wanted;
        int next = tile + step;
        while (next != stop && (flags[next] & wanted) == plain) next += step;
        if (plain != 0) {
            const IndexRange r = pixels(std::min(tile, next - step), std::max(tile, next - step));
            if (r.begin < r.end &&
                (r.begin == begin || r.end == end || r.end - r.begin >= kInnerChunk)) {
                if (pending < r.begin) draw(pending, r.begin);
                sink.Plain(plain, r.begin, r.end);
                pending = r.end;
            }
        }
        tile = next;
    }
    if (pending < end) draw(pending, end);
}

// An inside run: the pieces that read only plain tiles (the sink's kPlainTiles) are
// written from the tiles' flags, `draw` reads the rest.
template <class Sink, class Draw>
void SkippingPlainTiles(const TextureSampler& s, const SpanStart& p, int begin, int end,
                        const Sink& sink, Draw&& draw) {
    const std::uint8_t wanted = s.tileKinds & Sink::kPlainTiles;
    if (wanted == 0 || s.tilesOf->Version() != s.tilesVersion) {
        draw(begin, end);
        return;
    }
    if (p.dy == 0) {
        SkippingPlainTileColumns(s, p, begin, end, wanted, sink, draw);
        return;
    }
    // About a tile's worth of texels per check.
    const std::int64_t step = std::max(std::abs(p.dx), std::abs(p.dy));
    const std::int64_t perTile = step > 0 ? (std::int64_t{Texture::kTile} << kFractionBits) / step
                                          : std::int64_t{end - begin};
    const int chunk = static_cast<int>(std::clamp<std::int64_t>(perTile, kTileChunk, kSpanChunk));
    while (begin < end) {
        const int stop = std::min(end, begin + chunk);
        const std::uint8_t flags = ChunkTiles(s, p, begin, stop - 1, wanted);
        if (flags == 0) break;
        sink.Plain(flags, begin, stop);
        begin = stop;
    }
    while (end > begin) {
        const int start = std::max(begin, end - chunk);
        const std::uint8_t flags = ChunkTiles(s, p, start, end - 1, wanted);
        if (flags == 0) break;
        sink.Plain(flags, start, end);
        end = start;
    }
    if (chunk < kInnerChunk) {
        if (begin < end) draw(begin, end);
        return;
    }
    int pending = begin;
    for (int i = begin; i < end; i += chunk) {
        const int stop = std::min(end, i + chunk);
        const std::uint8_t flags = ChunkTiles(s, p, i, stop - 1, wanted);
        if (flags == 0) continue;
        if (pending < i) draw(pending, i);
        sink.Plain(flags, i, stop);
        pending = stop;
    }
    if (pending < end) draw(pending, end);
}

void Inside(const TextureSampler& s, const SpanStart& p, int begin, int end,
            const PixelSink& sink) {
    SkippingPlainTiles(s, p, begin, end, sink, [&](int from, int to) {
        if (p.dy == 0 && InsideRowPixels(s, p, from, to, sink.out)) return;
        TurnedRuns::Draw(TurnedRun(s, p, from), to - from, sink.out + from,
                         TurnedRuns::Result::Write);
    });
}

void Inside(const TextureSampler& s, const SpanStart& p, int begin, int end,
            const AlphaSink& sink) {
    SkippingPlainTiles(s, p, begin, end, sink,
                       [&](int from, int to) { InsideAlphas(s, p, from, to, sink.out); });
}

void Inside(const TextureSampler& s, const SpanStart& p, int begin, int end, const OverSink& sink) {
    SkippingPlainTiles(s, p, begin, end, sink, [&](int from, int to) {
        TurnedRuns::Draw(TurnedRun(s, p, from), to - from, sink.out + from,
                         TurnedRuns::Result::Over);
    });
}

// Repeat: runs that read whole 2 x 2 blocks go the inside way; the texels where the
// picture wraps round are read one by one.
template <class Sink>
void BilinearRepeat(const TextureSampler& s, SpanStart p, int count, const Sink& sink) {
    const int w = s.width, h = s.height;
    const Period px{std::int64_t{w} << kFractionBits}, py{std::int64_t{h} << kFractionBits};
    p.fx = px.Wrap(p.fx), p.fy = py.Wrap(p.fy);
    p.dx = p.dx % px.length, p.dy = p.dy % py.length;
    for (int i = 0; i < count;) {
        const IndexRange rx = Within(p.fx, p.dx, count - i, w - 2),
                         ry = Within(p.fy, p.dy, count - i, h - 2);
        const int run = rx.begin == 0 && ry.begin == 0 ? std::min(rx.end, ry.end) : 0;
        if (run > 0) {
            Inside(s, p, 0, run, sink.From(i));
            p.fx = px.Wrap(p.fx + p.dx * run), p.fy = py.Wrap(p.fy + p.dy * run);
            i += run;
            continue;
        }
        const int x0 = Whole(p.fx), y0 = Whole(p.fy);
        const int x1 = x0 + 1 == w ? 0 : x0 + 1;
        const Pixel32* r0 = s.texels + static_cast<size_t>(y0) * w;
        const Pixel32* r1 = s.texels + static_cast<size_t>(y0 + 1 == h ? 0 : y0 + 1) * w;
        sink.Bilinear(i, r0[x0], r0[x1], r1[x0], r1[x1], Fraction8(p.fx), Fraction8(p.fy));
        px.Step(p.fx, p.dx);
        py.Step(p.fy, p.dy);
        ++i;
    }
}

template <class Sink>
void Sample(const TextureSampler& s, int x, int y, int count, const Sink& sink) {
    const SpanStart p = StartOf(s, x, y);
    if (TryCopy(s, p, count, sink)) return;
    const bool repeat = s.wrap == WrapMode::Repeat;
    if (s.filter == FilterMode::Point) {
        if (repeat) {
            PointRepeat(s, p, count, sink);
        } else {
            PointClamp(s, p, count, sink);
        }
        return;
    }
    if (repeat) {
        BilinearRepeat(s, p, count, sink);
        return;
    }
    // Edges are clamped texel by texel; the run in between reads whole 2 x 2 blocks.
    const IndexRange ix = Within(p.fx, p.dx, count, s.width - 2);
    const IndexRange iy = Within(p.fy, p.dy, count, s.height - 2);
    const int begin = std::max(ix.begin, iy.begin), end = std::max(begin, std::min(ix.end, iy.end));
    BilinearClamp(s, p, 0, begin, sink);
    if (begin < end) Inside(s, p, begin, end, sink);
    BilinearClamp(s, p, end, count, sink);
}

}  // namespace

bool IsTurned(const TextureSampler& s) {
    return s.texels && s.filter == FilterMode::Bilinear && ToFixed(s.tyx) != 0;
}

bool SameSampling(const TextureSampler& a, const TextureSampler& b) {
    return a.texels == b.texels && a.width == b.width && a.height == b.height &&
           a.filter == b.filter && a.wrap == b.wrap && a.txx == b.txx && a.txy == b.txy &&
           a.tx0 == b.tx0 && a.tyx == b.tyx && a.tyy == b.tyy && a.ty0 == b.ty0;
}

const std::uint8_t* KernelScratch::CachedAlphaSpan(const TextureSampler& s, int x, int y,
                                                   int count) {
    const int row = y % kBandRows, chunk = (x / kSpanChunk) % kCachedChunksPerRow;
    CachedSpan& slot = cache_[static_cast<size_t>(row * kCachedChunksPerRow + chunk)];
    if (slot.y != y || slot.x != x || slot.count != count || !SameSampling(slot.sampler, s)) {
        SampleAlphaSpan(s, x, y, count, slot.alphas.data());
        slot.sampler = s;
        slot.x = x, slot.y = y, slot.count = count;
    }
    return slot.alphas.data();
}

void SampleSpan(const TextureSampler& s, int x, int y, int count, Pixel32* out) {
    if (!s.texels) {
        std::fill(out, out + count, Pixel32{0});
        return;
    }
    Sample(s, x, y, count, PixelSink{out});
}

void SampleOverSpan(const TextureSampler& s, int x, int y, int count, Pixel32* dst) {
    if (s.texels) Sample(s, x, y, count, OverSink{dst});
}

void SampleAlphaSpan(const TextureSampler& s, int x, int y, int count, std::uint8_t* out) {
    if (!s.texels) {
        std::fill(out, out + count, std::uint8_t{0});
        return;
    }
    Sample(s, x, y, count, AlphaSink{out});
}

}  // namespace Engine
