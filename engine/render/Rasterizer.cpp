/*
 * Runs a draw list's commands on a render target, in parallel over bands of rows. Each task takes
 * one band, cuts it by the requested regions and runs the list in order over every piece, using
 * the scratch buffers of its worker. A quad is reduced to one span per row, its kernel program
 * produces the span's pixels, and these go straight into the target or through a blend function
 * chosen once per command. Mask commands write coverage into the target's mask rows, which later
 * quads in the same list read, so the order of commands must be kept within a band.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/PixelOps.h"
#include "engine/render/PixelVectors.h"

namespace Engine {

namespace {

// Working buffers of one worker, reused from band to band. The arrays hold kSpanChunk entries,
// which is why spans that pass through them are cut into chunks of that length.
struct BandScratch {
    KernelScratch kernel;
    alignas(64) std::array<Pixel32, kSpanChunk> source;
    alignas(64) std::array<std::uint8_t, kSpanChunk> coverage;
};

using Command = DrawList::Command;

// ---- blending ----------------------------------------------------------------

template <MaskInteraction kMask>
inline std::uint32_t MaskFactor(const std::uint8_t* mask, int i) {
    // Gives 0 to 255, the share of the source that shows. A mask byte of 64 yields 64 for visible
    // inside and 191 for visible outside.
    return kMask == MaskInteraction::VisibleInsideMask ? mask[i] : 255u - mask[i];
}

template <MaskInteraction kMask>
inline Pixel32 Masked(Pixel32 s, const std::uint8_t* mask, int i) {
    // Without mask interaction the mask pointer is not read at all.
    if constexpr (kMask == MaskInteraction::None) {
        return s;
    } else {
        return PixelOps::Scale(s, MaskFactor<kMask>(mask, i));
    }
}

template <BlendMode kBlend>
inline Pixel32 BlendPixel(Pixel32 s, Pixel32 d) {
    if constexpr (kBlend == BlendMode::Over) {
        return PixelOps::Over(s, d);
    } else if constexpr (kBlend == BlendMode::Additive) {
        return PixelOps::AddSaturate(s, d);
    } else {
        return PixelOps::MultiplyBlend(s, d);
    }
}

// Over, four pixels at a time; the same arithmetic as PixelOps::Over.
template <MaskInteraction kMask>
int OverFours(const Pixel32* src, Pixel32* dst, const std::uint8_t* mask, int count) {
    namespace V = PixelVectors;
    // Counts the pixels handled in whole groups of four; BlendSpan finishes the remaining 0 to 3
    // one by one from the returned index.
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const V::U8x16 s = V::Load4(src + i);
        // Four zero sources would give 0 + d * 255 / 255 = d, so the destination need not even be
        // loaded.
        if (V::AllZero(s)) continue;
        // Opaque sources cancel the destination, so they are stored as they are. A mask could
        // still lower their alpha, hence the condition on kMask.
        if (kMask == MaskInteraction::None && V::AllOpaque(s)) {
            V::Store4(dst + i, s);
            continue;
        }
        V::U16x8 sLow = V::WidenLow(s), sHigh = V::WidenHigh(s);
        if constexpr (kMask != MaskInteraction::None) {
            std::uint8_t factors[4];
            for (int k = 0; k < 4; ++k)
                factors[k] = static_cast<std::uint8_t>(MaskFactor<kMask>(mask, i + k));
            V::U16x8 mLow, mHigh;
            V::SpreadCoverage(factors, mLow, mHigh);
            sLow = V::MulDiv255(sLow, mLow);
            sHigh = V::MulDiv255(sHigh, mHigh);
        }
        const V::U8x16 d = V::Load4(dst + i);
        // The alpha is taken after the mask has scaled the source, so a half-hidden pixel lets
        // more of the destination through. With source alpha 128 over 255 the lane is 128 +
        // round(255 * 127 / 255) = 255. Premultiplied channels do not exceed their alpha, which
        // keeps the sum within the 255 that Narrow needs.
        const V::U16x8 low = sLow + V::MulDiv255(V::WidenLow(d), 255 - V::Alphas(sLow));
        const V::U16x8 high = sHigh + V::MulDiv255(V::WidenHigh(d), 255 - V::Alphas(sHigh));
        V::Store4(dst + i, V::Narrow(low, high));
    }
    return i;
}

template <BlendMode kBlend, MaskInteraction kMask>
void BlendSpan(const Pixel32* src, Pixel32* dst, const std::uint8_t* mask, int count) {
    int i = 0;
    if constexpr (kBlend == BlendMode::Over) i = OverFours<kMask>(src, dst, mask, count);
    for (; i < count; ++i) {
        const Pixel32 s = Masked<kMask>(src[i], mask, i);
        // A zero source leaves the destination alone in every blend mode. ForShownRuns relies on
        // this when it leaves out hidden blocks.
        if (s != 0) dst[i] = BlendPixel<kBlend>(s, dst[i]);
    }
}

using BlendFunction = void (*)(const Pixel32*, Pixel32*, const std::uint8_t*, int);

template <BlendMode kBlend>
BlendFunction BlendFor(MaskInteraction mask) {
    // Turns the run-time choice into a template instance, so the pixel loops carry no test of mode
    // or mask. The last case leaves the switch to share the final return, which gives every path a
    // result.
    switch (mask) {
        case MaskInteraction::None:
            return BlendSpan<kBlend, MaskInteraction::None>;
        case MaskInteraction::VisibleInsideMask:
            return BlendSpan<kBlend, MaskInteraction::VisibleInsideMask>;
        case MaskInteraction::VisibleOutsideMask:
            break;
    }
    return BlendSpan<kBlend, MaskInteraction::VisibleOutsideMask>;
}

BlendFunction BlendFor(BlendMode blend, MaskInteraction mask) {
    switch (blend) {
        case BlendMode::Over:
            return BlendFor<BlendMode::Over>(mask);
        case BlendMode::Additive:
            return BlendFor<BlendMode::Additive>(mask);
        case BlendMode::Multiply:
            break;
    }
    return BlendFor<BlendMode::Multiply>(mask);
}

// ---- spans -------------------------------------------------------------------

// The pixels [x0, x1) of row y whose centres lie inside the quad, within [xmin, xmax).
// The inside test is evaluated exactly as written for every boundary pixel, so the
// result depends on nothing but the row.
struct Span {
    int x0, x1;
};

// Solves the row for its two ends by division, then corrects both ends with the exact test, since
// the quotients are rounded. With sx = 0.1 and cs = -0.2 the limits are centres 2 to 12, so pixels
// 2 to 11 are in: s is 0.05 at the first and 0.95 at the last.
Span QuadSpan(const Command& c, int y, int xmin, int xmax) {
    const double py = y + 0.5;
    const double cs = c.sy * py + c.s0, ct = c.ty * py + c.t0;
    // The ranges are half open: a centre exactly on the 0 edge is inside, one exactly on the 1
    // edge is not.
    const auto inside = [&](int x) {
        const double px = x + 0.5;
        const double s = c.sx * px + cs, t = c.tx * px + ct;
        return s >= 0 && s < 1 && t >= 0 && t < 1;
    };
    double lo = xmin, hi = xmax;  // in pixel-centre units
    const auto limit = [&](double k, double c0) {
        // 0 <= k * px + c0 < 1
        if (k > 0) {
            lo = std::max(lo, -c0 / k), hi = std::min(hi, (1 - c0) / k);
        } else if (k < 0) {
            // Dividing by a negative k swaps the two ends. For k = -0.5 and c0 = 2 the limits
            // become 2 and 4.
            lo = std::max(lo, (1 - c0) / k), hi = std::min(hi, -c0 / k);
        } else if (!(c0 >= 0 && c0 < 1)) {
            // With k = 0 the coordinate is the same along the whole row, so the row is either
            // unrestricted by it or empty.
            hi = lo;
        }
    };
    limit(c.sx, cs);
    limit(c.tx, ct);
    if (!(hi > lo)) return {0, 0};
    // Subtracting 0.5 and rounding up finds the first pixel whose centre is not before the limit.
    // The clamp must come before the cast, because a tiny k makes quotients that no int can hold.
    int x0 = static_cast<int>(std::clamp(std::ceil(lo - 0.5), double(xmin), double(xmax)));
    int x1 = static_cast<int>(std::clamp(std::ceil(hi - 0.5), double(xmin), double(xmax)));
    while (x0 < x1 && !inside(x0)) ++x0;
    while (x1 > x0 && !inside(x1 - 1)) --x1;
    // The loops above only shrink the span; the two below widen it again where rounding had cut
    // off a pixel that passes the exact test.
    if (x0 == x1) return {0, 0};
    while (x0 > xmin && inside(x0 - 1)) --x0;
    while (x1 < xmax && inside(x1)) ++x1;
    return {x0, x1};
}

// Pixels of a masked draw checked against the mask at a time.
constexpr int kMaskBlock = 16;

// True when the mask byte of every pixel x .. x + kMaskBlock - 1 is `hidden`.
bool BlockHidden(const std::uint8_t* mask, int x, std::uint8_t hidden) {
    // Copied with memcpy because x need not be a multiple of 8. The caller guarantees that all 16
    // bytes lie inside the span.
    std::uint64_t a, b;
    std::memcpy(&a, mask + x, 8);
    std::memcpy(&b, mask + x + 8, 8);
    // The multiplication repeats the byte eight times: 255 becomes 0xFFFFFFFFFFFFFFFF and 0 stays
    // 0.
    const std::uint64_t all = 0x0101010101010101ull * hidden;
    return a == all && b == all;
}

// Calls draw(from, to) on the parts of [x0, x1) where a masked draw may show: whole
// blocks of pixels whose mask hides the draw (0 for visible inside, 255 for visible
// outside) are left out, as blending them would leave the pixels as they are.
template <class Draw>
void ForShownRuns(MaskInteraction interaction, const std::uint8_t* mask, int x0, int x1,
                  Draw&& draw) {
    if (interaction == MaskInteraction::None) {
        draw(x0, x1);
        return;
    }
    const std::uint8_t hidden = interaction == MaskInteraction::VisibleInsideMask ? 0 : 255;
    // Start of the run not yet drawn. For the span 0 to 40 with pixels 16 to 31 hidden, the calls
    // are draw(0, 16) and draw(32, 40). A tail shorter than a block is drawn without being tested,
    // and the blend deals with its hidden pixels.
    int pending = x0;
    for (int x = x0; x + kMaskBlock <= x1; x += kMaskBlock) {
        if (!BlockHidden(mask, x, hidden)) continue;
        if (pending < x) draw(pending, x);
        pending = x + kMaskBlock;
    }
    if (pending < x1) draw(pending, x1);
}

// Each draws the command's pixels inside `area` (already within the command's bounds).
void DrawQuadRows(const Command& c, RenderTarget& target, const RectInt& area,
                  BandScratch& scratch) {
    const KernelProgram& program = c.program;
    // An opaque source drawn with Over and no mask simply replaces the destination, so the program
    // can write into the target row and skip the scratch buffer and the blend.
    const bool direct =
        program.opaque && c.blend == BlendMode::Over && c.maskInteraction == MaskInteraction::None;
    // Here the program does the blending itself: its over function gets the target row in place of
    // a scratch buffer.
    const bool fusedOver =
        program.over && c.blend == BlendMode::Over && c.maskInteraction == MaskInteraction::None;
    const BlendFunction blend = BlendFor(c.blend, c.maskInteraction);
    Pixel32* pixels = target.color().MutablePixels().data();
    const int width = target.Width();
    for (int y = area.y; y < area.YMax(); ++y) {
        const Span span = QuadSpan(c, y, area.x, area.XMax());
        Pixel32* row = pixels + static_cast<size_t>(y) * width;
        const std::uint8_t* mask = target.MaskRow(y);
        if (direct && program.anyLength) {
            if (span.x1 > span.x0)
                program.span(program, span.x0, y, span.x1 - span.x0, row + span.x0, scratch.kernel);
            continue;
        }
        if (fusedOver) {
            if (span.x1 > span.x0)
                program.over(program, span.x0, y, span.x1 - span.x0, row + span.x0, scratch.kernel);
            continue;
        }
        ForShownRuns(c.maskInteraction, mask, span.x0, span.x1, [&](int from, int to) {
            // Direct programs without anyLength come through here too. They still write into the
            // row, but at most kSpanChunk pixels per call.
            for (int x = from; x < to; x += kSpanChunk) {
                const int n = std::min(kSpanChunk, to - x);
                if (direct) {
                    program.span(program, x, y, n, row + x, scratch.kernel);
                } else {
                    program.span(program, x, y, n, scratch.source.data(), scratch.kernel);
                    blend(scratch.source.data(), row + x, mask + x, n);
                }
            }
        });
    }
}

void DrawMaskRows(const Command& c, RenderTarget& target, const RectInt& area,
                  BandScratch& scratch) {
    for (int y = area.y; y < area.YMax(); ++y) {
        const Span span = QuadSpan(c, y, area.x, area.XMax());
        std::uint8_t* mask = target.MaskRow(y);
        for (int x = span.x0; x < span.x1; x += kSpanChunk) {
            const int n = std::min(kSpanChunk, span.x1 - x);
            SampleAlphaSpan(c.program.samplers[0], x, y, n, scratch.coverage.data());
            // Keeping the larger value makes overlapping masks a union, so their order does not
            // matter and coverage never drops until a ClearMask.
            for (int i = 0; i < n; ++i) mask[x + i] = std::max(mask[x + i], scratch.coverage[i]);
        }
    }
}

void ClearRows(const Command& c, RenderTarget& target, const RectInt& area) {
    for (int y = area.y; y < area.YMax(); ++y) {
        Pixel32* row = target.color().MutableRow(y) + area.x;
        // Stores the colour without blending, so the alpha is replaced as well.
        std::fill(row, row + area.width, c.clearColor);
    }
}

void ClearMaskRows(RenderTarget& target, const RectInt& area) {
    for (int y = area.y; y < area.YMax(); ++y)
        std::memset(target.MaskRow(y) + area.x, 0, area.width);
}

// The whole list over one rectangle of a band.
void RunArea(const DrawList& list, RenderTarget& target, const RectInt& bandArea,
             BandScratch& scratch) {
    // Commands run in list order within the area. Other bands may be at another command meanwhile,
    // which is harmless because each touches only its own rows.
    for (const Command& c : list.Commands()) {
        const RectInt area = c.bounds.Intersect(bandArea);
        if (area.IsEmpty()) continue;
        switch (c.kind) {
            case DrawList::CommandKind::Clear:
                ClearRows(c, target, area);
                break;
            case DrawList::CommandKind::ClearMask:
                ClearMaskRows(target, area);
                break;
            case DrawList::CommandKind::Quad:
                DrawQuadRows(c, target, area, scratch);
                break;
            case DrawList::CommandKind::Mask:
                DrawMaskRows(c, target, area, scratch);
                break;
        }
    }
}

}  // namespace

void ExecuteDrawList(const DrawList& list, RenderTarget& target, ThreadPool& pool) {
    const RectInt whole{0, 0, target.Width(), target.Height()};
    ExecuteDrawList(list, target, pool, std::span<const RectInt>(&whole, 1));
}

void ExecuteDrawList(const DrawList& list, RenderTarget& target, ThreadPool& pool,
                     std::span<const RectInt> regions) {
    // Command bounds are in target pixels, so a list for another size is refused before a pixel is
    // written.
    if (list.TargetWidth() != target.Width() || list.TargetHeight() != target.Height()) {
        throw std::invalid_argument("ExecuteDrawList: the list was made for another target size");
    }
    if (list.Empty() || regions.empty()) return;
    const int height = target.Height();
    // Rounds up so that a partial last band counts. If kBandRows were 64, 130 rows would give 193
    // / 64 = 3 bands.
    const int bands = (height + kBandRows - 1) / kBandRows;
    std::vector<std::unique_ptr<BandScratch>> scratch;
    // One buffer set per pool thread, indexed by the worker number, so tasks running at the same
    // time never share one.
    for (int i = 0; i < pool.ThreadCount(); ++i) scratch.push_back(std::make_unique<BandScratch>());
    // Bands are whole multiples of kBandRows from the bottom, so a band's pixels are drawn
    // by one task whatever the regions are.
    std::vector<int> busy;
    // Only bands that some region touches become tasks. The last band may reach past the target
    // here, as this is just an overlap test; the task trims its rows.
    for (int band = 0; band < bands; ++band) {
        const RectInt rows{0, band * kBandRows, target.Width(), kBandRows};
        if (std::any_of(regions.begin(), regions.end(),
                        [&](const RectInt& r) { return !r.Intersect(rows).IsEmpty(); }))
            busy.push_back(band);
    }
    pool.Run(static_cast<int>(busy.size()), [&](int task, int worker) {
        const int y0 = busy[static_cast<size_t>(task)] * kBandRows;
        const RectInt rows{0, y0, target.Width(), std::min(height, y0 + kBandRows) - y0};
        // Each region runs the whole list on its own, so a pixel in two regions would get additive
        // or translucent quads twice unless a clear came first.
        for (const RectInt& region : regions) {
            const RectInt area = region.Intersect(rows);
            if (!area.IsEmpty()) RunArea(list, target, area, *scratch[static_cast<size_t>(worker)]);
        }
    });
    // One bounding rectangle of all regions is reported, which can include pixels between them
    // that were not drawn.
    RectInt touched;
    for (const RectInt& region : regions) touched = touched.Union(region);
    target.color().MarkModified(touched);
}

}  // namespace Engine
