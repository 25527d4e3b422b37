#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Texture.h"

namespace Engine {

namespace {

using Command = DrawList::Command;

// The 64-bit product's two halves folded together: a strong, quick mix.
std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 m = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(m) ^ static_cast<std::uint64_t>(m >> 64);
}
constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;

// A 64-bit running hash: each word is folded in with one wide multiply.
struct Hasher {
    std::uint64_t h = 0xA0761D6478BD642Full;
    void Add(std::uint64_t v) { h = Fold(h ^ v, kMix); }
    void Add(double v) { Add(std::bit_cast<std::uint64_t>(v)); }
    void Add(float v) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(v)}); }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void Add(const void* p) {
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }
    void Add(const RectInt& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    void Add(const PixelMap& m) {
        Add(m.ux), Add(m.uy), Add(m.u0), Add(m.vx), Add(m.vy), Add(m.v0);
    }
    // A colour table: one word when it is all zero (kernels that use none), else its
    // pixels, two at a time on four independent lanes.
    void Add(const std::array<Pixel32, 256>& palette) {
        std::uint32_t any = 0;
        for (const Pixel32 p : palette) any |= p;
        Add(std::uint64_t{any != 0});
        if (!any) return;
        std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
        for (size_t i = 0; i < palette.size(); i += 8) {
            for (size_t lane = 0; lane < 4; ++lane) {
                const std::uint64_t pair =
                    std::uint64_t{palette[i + 2 * lane]} << 32 | palette[i + 2 * lane + 1];
                lanes[lane] = Fold(lanes[lane] ^ pair, kMix);
            }
        }
        for (const std::uint64_t lane : lanes) Add(lane);
    }
};

// Commands this many apart in both lists are matched one by one at most.
constexpr size_t kMaxCompareCells = size_t{1} << 20;

// The pixels (x, y with centres at x + 0.5) whose texel positions under the sampler fall in
// the texel rectangle; the part of `bounds` that may read it.
RectInt PixelsReading(const TextureSampler& s, RectInt texels, const RectInt& bounds) {
    if (s.wrap == WrapMode::Repeat) return bounds;
    const double det = s.txx * s.tyy - s.txy * s.tyx;
    if (!(std::abs(det) > 1e-12)) return bounds;
    // Texel positions the command's pixels reach, to stand in for the clamped edges.
    double reachX0 = 1e300, reachX1 = -1e300, reachY0 = 1e300, reachY1 = -1e300;
    for (const double px : {double(bounds.x), double(bounds.XMax())}) {
        for (const double py : {double(bounds.y), double(bounds.YMax())}) {
            const double tx = s.txx * px + s.txy * py + s.tx0, ty = s.tyx * px + s.tyy * py + s.ty0;
            reachX0 = std::min(reachX0, tx), reachX1 = std::max(reachX1, tx);
            reachY0 = std::min(reachY0, ty), reachY1 = std::max(reachY1, ty);
        }
    }
    // A bilinear read at position p uses texels floor(p) and floor(p) + 1; one texel more
    // each way covers both filters and the positions' rounding. Edge texels also stand for
    // everything beyond the edge.
    double x0 = texels.x - 2.0, x1 = texels.XMax() + 1.0;
    double y0 = texels.y - 2.0, y1 = texels.YMax() + 1.0;
    if (texels.x <= 0) x0 = std::min(x0, reachX0 - 1);
    if (texels.XMax() >= s.width) x1 = std::max(x1, reachX1 + 1);
    if (texels.y <= 0) y0 = std::min(y0, reachY0 - 1);
    if (texels.YMax() >= s.height) y1 = std::max(y1, reachY1 + 1);
    x0 = std::max(x0, reachX0 - 1), x1 = std::min(x1, reachX1 + 1);
    y0 = std::max(y0, reachY0 - 1), y1 = std::min(y1, reachY1 + 1);
    if (x1 < x0 || y1 < y0) return {};
    // Back to pixels through the inverse of the sampler's map.
    const double ixx = s.tyy / det, ixy = -s.txy / det, iyx = -s.tyx / det, iyy = s.txx / det;
    double p0 = 1e300, p1 = -1e300, q0 = 1e300, q1 = -1e300;
    for (const double tx : {x0, x1}) {
        for (const double ty : {y0, y1}) {
            const double dx = tx - s.tx0, dy = ty - s.ty0;
            const double px = ixx * dx + ixy * dy, py = iyx * dx + iyy * dy;
            p0 = std::min(p0, px), p1 = std::max(p1, px);
            q0 = std::min(q0, py), q1 = std::max(q1, py);
        }
    }
    const auto lo = [](double v) { return static_cast<int>(std::floor(std::max(v, -1e9))) - 1; };
    const auto hi = [](double v) { return static_cast<int>(std::ceil(std::min(v, 1e9))) + 1; };
    return RectInt::FromEdges(lo(p0), lo(q0), hi(p1), hi(q1)).Intersect(bounds);
}

}  // namespace

FrameDamage::Record FrameDamage::RecordOf(const Command& c) {
    Record r;
    r.bounds = c.bounds;
    Hasher h;
    h.Add(std::uint64_t{static_cast<std::uint8_t>(c.kind)});
    h.Add(std::uint64_t{static_cast<std::uint8_t>(c.blend)});
    h.Add(std::uint64_t{static_cast<std::uint8_t>(c.maskInteraction)});
    h.Add(c.bounds);
    h.Add(std::uint64_t{c.clearColor});
    h.Add(c.sx), h.Add(c.sy), h.Add(c.s0), h.Add(c.tx), h.Add(c.ty), h.Add(c.t0);
    if (c.kind == DrawList::CommandKind::Quad || c.kind == DrawList::CommandKind::Mask) {
        const KernelProgram& p = c.program;
        h.Add(reinterpret_cast<const void*>(p.span));
        for (size_t i = 0; i < p.samplers.size(); ++i) {
            const TextureSampler& s = p.samplers[i];
            // An unbound sampler reads transparent, whatever the rest of it says.
            h.Add(s.texels);
            if (!s.texels) continue;
            if (s.texture) r.textures[i] = {s.texture->Id(), s.texture->Version()};
            h.Add(r.textures[i].id);
            h.Add(s.width), h.Add(s.height), h.Add(s.level);
            h.Add(std::uint64_t{static_cast<std::uint8_t>(s.filter)});
            h.Add(std::uint64_t{static_cast<std::uint8_t>(s.wrap)});
            h.Add(s.txx), h.Add(s.txy), h.Add(s.tx0), h.Add(s.tyx), h.Add(s.tyy), h.Add(s.ty0);
        }
        h.Add(std::uint64_t{p.tint});
        h.Add(std::uint64_t{p.opaque}), h.Add(std::uint64_t{p.anyLength});
        h.Add(std::uint64_t{p.options});
        for (const float v : p.values) h.Add(v);
        h.Add(p.uv), h.Add(p.objectUv);
        h.Add(p.palette);
    }
    r.shape = h.h;
    return r;
}

void FrameDamage::AddTextureDamage(const Record& old, const Command& now,
                                   std::vector<RectInt>& damage) {
    for (size_t i = 0; i < old.textures.size(); ++i) {
        const TextureSampler& s = now.program.samplers[i];
        if (!s.texture || s.texture->Version() == old.textures[i].version) continue;
        const RectInt written = s.texture->RegionModifiedSince(old.textures[i].version);
        if (written.IsEmpty()) continue;
        // The texels of the halving the sampler reads that those writes reach.
        const int scale = 1 << s.level;
        const RectInt read = RectInt::FromEdges(written.x / scale, written.y / scale,
                                                (written.XMax() + scale - 1) / scale,
                                                (written.YMax() + scale - 1) / scale);
        const RectInt pixels = PixelsReading(s, read, now.bounds);
        if (!pixels.IsEmpty()) damage.push_back(pixels);
    }
}

void FrameDamage::Compare(const std::vector<Record>& next, const DrawList& list,
                          std::vector<RectInt>& damage) const {
    const std::vector<Record>& old = previous_;
    const auto& commands = list.Commands();
    size_t head = 0;
    while (head < old.size() && head < next.size() && old[head].shape == next[head].shape) ++head;
    size_t tail = 0;
    while (tail < old.size() - head && tail < next.size() - head &&
           old[old.size() - 1 - tail].shape == next[next.size() - 1 - tail].shape)
        ++tail;
    const auto matched = [&](size_t o, size_t n) { AddTextureDamage(old[o], commands[n], damage); };
    for (size_t i = 0; i < head; ++i) matched(i, i);
    for (size_t i = 0; i < tail; ++i) matched(old.size() - 1 - i, next.size() - 1 - i);
    // The middle: the longest common subsequence of shapes, when it is small enough to
    // work out; otherwise everything in it counts as changed.
    const size_t n = old.size() - head - tail, m = next.size() - head - tail;
    std::vector<bool> oldKept(n, false), newKept(m, false);
    if (n > 0 && m > 0 && n * m <= kMaxCompareCells) {
        std::vector<std::uint32_t> length((n + 1) * (m + 1), 0);
        const auto at = [&](size_t i, size_t j) -> std::uint32_t& {
            return length[i * (m + 1) + j];
        };
        for (size_t i = n; i-- > 0;) {
            for (size_t j = m; j-- > 0;) {
                at(i, j) = old[head + i].shape == next[head + j].shape
                               ? at(i + 1, j + 1) + 1
                               : std::max(at(i + 1, j), at(i, j + 1));
            }
        }
        for (size_t i = 0, j = 0; i < n && j < m;) {
            if (old[head + i].shape == next[head + j].shape) {
                oldKept[i] = newKept[j] = true;
                matched(head + i, head + j);
                ++i, ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (!oldKept[i]) damage.push_back(old[head + i].bounds);
    for (size_t j = 0; j < m; ++j)
        if (!newKept[j]) damage.push_back(next[head + j].bounds);
}

const std::vector<RectInt>& FrameDamage::Update(const DrawList& list) {
    std::vector<Record> next;
    next.reserve(list.CommandCount());
    for (const Command& c : list.Commands()) next.push_back(RecordOf(c));
    std::vector<RectInt> damage = std::move(pending_);
    pending_.clear();
    const bool sameSize = list.TargetWidth() == width_ && list.TargetHeight() == height_;
    if (!sameSize || previous_.empty()) {
        damage.assign(1, list.TargetBounds());
    } else {
        Compare(next, list, damage);
    }
    width_ = list.TargetWidth(), height_ = list.TargetHeight();
    previous_ = std::move(next);
    regions_ = Disjoint(damage, width_, height_);
    return regions_;
}

double FrameDamage::Share() const {
    if (width_ <= 0 || height_ <= 0) return 0;
    double pixels = 0;
    for (const RectInt& r : regions_) pixels += double(r.width) * r.height;
    return pixels / (double(width_) * height_);
}

std::vector<RectInt> FrameDamage::Disjoint(std::span<const RectInt> rects, int width, int height) {
    const RectInt target{0, 0, width, height};
    std::vector<RectInt> out;
    if (rects.empty()) return out;
    const int bands = (height + kBandRows - 1) / kBandRows;
    std::vector<RectInt> inBand;
    for (int band = 0; band < bands; ++band) {
        const RectInt rows = RectInt{0, band * kBandRows, width, kBandRows}.Intersect(target);
        inBand.clear();
        for (const RectInt& r : rects) {
            const RectInt part = r.Intersect(rows);
            if (!part.IsEmpty()) inBand.push_back(part);
        }
        // Runs that overlap or touch along x become one, over the rows of both.
        std::sort(inBand.begin(), inBand.end(),
                  [](const RectInt& a, const RectInt& b) { return a.x < b.x; });
        std::vector<RectInt> merged;
        for (const RectInt& r : inBand) {
            if (!merged.empty() && r.x <= merged.back().XMax()) {
                merged.back() = merged.back().Union(r);
            } else {
                merged.push_back(r);
            }
        }
        // A run that continues one of the band below with the same columns joins it.
        for (const RectInt& r : merged) {
            const auto below = std::find_if(out.begin(), out.end(), [&](const RectInt& o) {
                return o.x == r.x && o.width == r.width && o.YMax() == r.y;
            });
            if (below != out.end()) {
                below->height += r.height;
            } else {
                out.push_back(r);
            }
        }
    }
    return out;
}

}  // namespace Engine
