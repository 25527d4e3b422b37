#include "engine/render/ShaderKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Material.h"
#include "engine/render/PixelOps.h"

namespace Engine {

PixelMap PixelMap::ScaledOffset(Vector2 scale, Vector2 offset) const {
    return {ux * scale.x, uy * scale.x, u0 * scale.x + offset.x,
            vx * scale.y, vy * scale.y, v0 * scale.y + offset.y};
}

TextureSampler BindTexture(const Texture& texture, const PixelMap& uv) {
    return BindTexture(texture, uv, texture.Wrap());
}

TextureSampler BindTexture(const Texture& texture, const PixelMap& uv, WrapMode wrap) {
    TextureSampler s;
    s.texels = texture.Pixels().data();
    s.width = texture.Width();
    s.height = texture.Height();
    s.filter = texture.Filter();
    s.wrap = wrap;
    const double w = s.width, h = s.height;
    // Bilinear positions put texel centres on whole numbers; point positions floor to the texel.
    const double centre = s.filter == FilterMode::Bilinear ? 0.5 : 0.0;
    s.txx = uv.ux * w;
    s.txy = uv.uy * w;
    s.tx0 = uv.u0 * w - centre;
    s.tyx = uv.vx * h;
    s.tyy = uv.vy * h;
    s.ty0 = uv.v0 * h - centre;
    return s;
}

Pixel32 CombinedTint(const KernelInputs& in) {
    Color c = in.color;
    if (in.material) {
        const Color t = in.material->TintColor();
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    return PremultipliedPixel(c);
}

const Texture* MainTextureOf(const KernelInputs& in) {
    if (in.mainTexture) return in.mainTexture;
    return in.material ? in.material->MainTexture().get() : nullptr;
}

PixelMap MainTextureUv(const KernelInputs& in) {
    if (!in.material) return in.uv;
    return in.uv.ScaledOffset(in.material->MainTextureScale(), in.material->MainTextureOffset());
}

namespace {

constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;
// Positions stay far from the 64-bit limits whatever the quad's mapping.
constexpr double kPositionLimit = 1e12;

std::int64_t ToFixed(double v) {
    return std::llround(std::clamp(v * kOne, -kPositionLimit, kPositionLimit));
}

struct SpanStart {
    std::int64_t fx, fy, dx, dy;
};

SpanStart StartOf(const TextureSampler& s, int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    return {ToFixed(s.txx * px + s.txy * py + s.tx0), ToFixed(s.tyx * px + s.tyy * py + s.ty0),
            ToFixed(s.txx), ToFixed(s.tyx)};
}

std::uint32_t Fraction8(std::int64_t f) { return static_cast<std::uint32_t>(f >> 8) & 0xFF; }
int Whole(std::int64_t f) { return static_cast<int>(f >> kFractionBits); }

// Where results go: whole pixels or only their alpha.
struct PixelSink {
    Pixel32* out;
    void Point(int i, Pixel32 t) const { out[i] = t; }
    void Bilinear(int i, Pixel32 t00, Pixel32 t01, Pixel32 t10, Pixel32 t11, std::uint32_t fx,
                  std::uint32_t fy) const {
        out[i] = PixelOps::Bilerp(t00, t01, t10, t11, fx, fy);
    }
    void Copy(const Pixel32* from, int count) const { std::memcpy(out, from, count * sizeof(Pixel32)); }
};

struct AlphaSink {
    std::uint8_t* out;
    void Point(int i, Pixel32 t) const { out[i] = static_cast<std::uint8_t>(PixelA(t)); }
    void Bilinear(int i, Pixel32 t00, Pixel32 t01, Pixel32 t10, Pixel32 t11, std::uint32_t fx,
                  std::uint32_t fy) const {
        out[i] = static_cast<std::uint8_t>(
            PixelOps::BilerpByte(PixelA(t00), PixelA(t01), PixelA(t10), PixelA(t11), fx, fy));
    }
    void Copy(const Pixel32* from, int count) const {
        for (int i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(PixelA(from[i]));
    }
};

// True when every position of the span has its whole part within [lo, hi].
bool SpanWithin(std::int64_t start, std::int64_t step, int count, int lo, int hi) {
    const std::int64_t end = start + step * (count - 1);
    return Whole(std::min(start, end)) >= lo && Whole(std::max(start, end)) <= hi;
}

// One row of texels read one after another: a plain copy.
template <class Sink>
bool TryCopy(const TextureSampler& s, const SpanStart& p, int count, const Sink& sink) {
    if (p.dx != (std::int64_t{1} << kFractionBits) || p.dy != 0) return false;
    if (s.filter == FilterMode::Bilinear && (Fraction8(p.fx) != 0 || Fraction8(p.fy) != 0)) return false;
    const int ix = Whole(p.fx), iy = Whole(p.fy);
    if (ix < 0 || ix + count > s.width || iy < 0 || iy >= s.height) return false;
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
void BilinearInterior(const TextureSampler& s, SpanStart p, int count, const Sink& sink) {
    const int w = s.width;
    for (int i = 0; i < count; ++i) {
        const Pixel32* t = s.texels + static_cast<size_t>(Whole(p.fy)) * w + Whole(p.fx);
        sink.Bilinear(i, t[0], t[1], t[w], t[w + 1], Fraction8(p.fx), Fraction8(p.fy));
        p.fx += p.dx;
        p.fy += p.dy;
    }
}

template <class Sink>
void BilinearClamp(const TextureSampler& s, SpanStart p, int count, const Sink& sink) {
    const int w = s.width, h = s.height;
    for (int i = 0; i < count; ++i) {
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
        if (v >= length) v -= length;
        else if (v < 0) v += length;
    }
};

template <class Sink>
void PointRepeat(const TextureSampler& s, SpanStart p, int count, const Sink& sink) {
    const Period px{std::int64_t{s.width} << kFractionBits}, py{std::int64_t{s.height} << kFractionBits};
    p.fx = px.Wrap(p.fx), p.fy = py.Wrap(p.fy);
    p.dx = p.dx % px.length, p.dy = p.dy % py.length;
    for (int i = 0; i < count; ++i) {
        sink.Point(i, s.texels[static_cast<size_t>(Whole(p.fy)) * s.width + Whole(p.fx)]);
        px.Step(p.fx, p.dx);
        py.Step(p.fy, p.dy);
    }
}

template <class Sink>
void BilinearRepeat(const TextureSampler& s, SpanStart p, int count, const Sink& sink) {
    const int w = s.width, h = s.height;
    const Period px{std::int64_t{w} << kFractionBits}, py{std::int64_t{h} << kFractionBits};
    p.fx = px.Wrap(p.fx), p.fy = py.Wrap(p.fy);
    p.dx = p.dx % px.length, p.dy = p.dy % py.length;
    for (int i = 0; i < count; ++i) {
        const int x0 = Whole(p.fx), y0 = Whole(p.fy);
        const int x1 = x0 + 1 == w ? 0 : x0 + 1;
        const Pixel32* r0 = s.texels + static_cast<size_t>(y0) * w;
        const Pixel32* r1 = s.texels + static_cast<size_t>(y0 + 1 == h ? 0 : y0 + 1) * w;
        sink.Bilinear(i, r0[x0], r0[x1], r1[x0], r1[x1], Fraction8(p.fx), Fraction8(p.fy));
        px.Step(p.fx, p.dx);
        py.Step(p.fy, p.dy);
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
    if (SpanWithin(p.fx, p.dx, count, 0, s.width - 2) && SpanWithin(p.fy, p.dy, count, 0, s.height - 2)) {
        BilinearInterior(s, p, count, sink);
    } else if (repeat) {
        BilinearRepeat(s, p, count, sink);
    } else {
        BilinearClamp(s, p, count, sink);
    }
}

}  // namespace

void SampleSpan(const TextureSampler& s, int x, int y, int count, Pixel32* out) {
    if (!s.texels) {
        std::fill(out, out + count, Pixel32{0});
        return;
    }
    Sample(s, x, y, count, PixelSink{out});
}

void SampleAlphaSpan(const TextureSampler& s, int x, int y, int count, std::uint8_t* out) {
    if (!s.texels) {
        std::fill(out, out + count, std::uint8_t{0});
        return;
    }
    Sample(s, x, y, count, AlphaSink{out});
}

}  // namespace Engine
