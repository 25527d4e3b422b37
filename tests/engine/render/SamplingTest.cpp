// Every sampling path (copies, runs along a texel row, turned runs, clamped and wrapped
// edges) gives the bilinear value of the positions a span steps through, written or laid
// Over the target.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/render/PixelOps.h"
#include "engine/render/ShaderKernel.h"

using namespace Engine;

namespace {

// Random premultiplied texels, with holes (tiles to skip, and runs going in and out of
// them): squares of 13 x 13 texels in a chequer, clear and opaque in turn; or clear squares
// of 9 x 9 texels every 16, which make clear tiles whose next tile starts a texel before
// the random texels do (a pixel counted in the wrong tile reads them).
enum class Holes { None, Chequer, TileEdges };

TexturePtr Noise(int w, int h, FilterMode filter, WrapMode wrap, Holes holes) {
    auto t = Texture::Create(w, h);
    std::mt19937 rng(99);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = rng() % 256;
            const Pixel32 p = PackPixel(rng() % (a + 1), rng() % (a + 1), rng() % (a + 1), a);
            Pixel32& texel = t->MutableRow(y)[x];
            if (holes == Holes::TileEdges) {
                texel = x % 16 < 9 && y % 16 < 9 ? 0 : p;
                continue;
            }
            const bool square = holes == Holes::Chequer && (x / 13 + y / 13) % 2 == 0;
            texel = !square ? p : (x / 13) % 2 == 0 ? 0 : p | 0xFF000000u;
        }
    }
    t->MarkModified();
    t->SetFilter(filter);
    t->SetWrap(wrap);
    return t;
}

// The value a span must produce at pixel x + i: positions in 16.16 fixed point from the
// row's pixel 0, stepped per pixel (so a pixel's value never depends on where its span
// starts); bilinear positions carry half a blend step so the blend weight rounds to the
// nearest; then clamped or wrapped texel by texel.
Pixel32 Reference(const TextureSampler& s, int x, int y, int i) {
    const double py = y + 0.5;
    const std::int64_t bias = s.filter == FilterMode::Bilinear ? 128 : 0;
    const std::int64_t fx = std::llround((s.txx * 0.5 + s.txy * py + s.tx0) * 65536) + bias +
                            (x + i) * std::llround(s.txx * 65536);
    const std::int64_t fy = std::llround((s.tyx * 0.5 + s.tyy * py + s.ty0) * 65536) + bias +
                            (x + i) * std::llround(s.tyx * 65536);
    const auto texel = [&](std::int64_t tx, std::int64_t ty) {
        if (s.wrap == WrapMode::Repeat) {
            tx = ((tx % s.width) + s.width) % s.width;
            ty = ((ty % s.height) + s.height) % s.height;
        } else {
            tx = std::clamp<std::int64_t>(tx, 0, s.width - 1);
            ty = std::clamp<std::int64_t>(ty, 0, s.height - 1);
        }
        return s.texels[ty * s.width + tx];
    };
    const std::int64_t ix = fx >> 16, iy = fy >> 16;
    if (s.filter == FilterMode::Point) return texel(ix, iy);
    return PixelOps::Bilerp(texel(ix, iy), texel(ix + 1, iy), texel(ix, iy + 1),
                            texel(ix + 1, iy + 1), static_cast<std::uint32_t>(fx >> 8) & 0xFF,
                            static_cast<std::uint32_t>(fy >> 8) & 0xFF);
}

struct MappingCase {
    const char* name;
    double scale;  // target pixels per texel
    double angle;  // radians
    double u0, v0;
    FilterMode filter;
    WrapMode wrap;
    Holes holes = Holes::None;
};

class SamplingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(SamplingTest, SpansMatchTheSteppedBilinearValue) {
    const MappingCase& c = GetParam();
    const TexturePtr texture = Noise(37, 29, c.filter, c.wrap, c.holes);
    if (c.holes != Holes::None) {
        ASSERT_GT(texture->Tiles().clearCount, 0);
    }
    if (c.holes == Holes::Chequer) {
        ASSERT_GT(texture->Tiles().opaqueCount, 0);
    }
    // u, v of a pixel centre: turned by angle, scale pixels per texel, starting at (u0, v0).
    const double k = 1.0 / c.scale, cs = std::cos(c.angle) * k, sn = std::sin(c.angle) * k;
    PixelMap map{cs / 37, -sn / 37, c.u0, sn / 29, cs / 29, c.v0};
    const TextureSampler s = BindTexture(*texture, map);
    std::array<Pixel32, kSpanChunk> pixels, over;
    std::array<std::uint8_t, kSpanChunk> alphas;
    // What the reads are laid Over: a grey ramp with alpha from clear to opaque.
    const auto under = [](int i) { return PackPixel(i % 97, i % 97, i % 97, (i * 37) % 97); };
    for (int y = -10; y < 60; y += 7) {
        for (int x : {-40, -3, 0, 5, 17}) {
            for (int count : {1, 2, 3, 7, 64, 255}) {
                SampleSpan(s, x, y, count, pixels.data());
                SampleAlphaSpan(s, x, y, count, alphas.data());
                for (int i = 0; i < count; ++i) over[static_cast<size_t>(i)] = under(i);
                SampleOverSpan(s, x, y, count, over.data());
                for (int i = 0; i < count; ++i) {
                    const Pixel32 expected = Reference(s, x, y, i);
                    ASSERT_EQ(pixels[static_cast<size_t>(i)], expected)
                        << "x " << x << " y " << y << " i " << i;
                    ASSERT_EQ(alphas[static_cast<size_t>(i)], PixelA(expected))
                        << "x " << x << " y " << y << " i " << i;
                    ASSERT_EQ(over[static_cast<size_t>(i)], PixelOps::Over(expected, under(i)))
                        << "x " << x << " y " << y << " i " << i;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SamplingTest,
    ::testing::Values(
        MappingCase{"Copy", 1, 0, 0, 0, FilterMode::Bilinear, WrapMode::Clamp},
        MappingCase{"RowWholeTexelsShiftedUp", 1, 0, 0, 0.013, FilterMode::Bilinear,
                    WrapMode::Clamp},
        MappingCase{"RowMagnified", 2.7, 0, 0.01, 0.2, FilterMode::Bilinear, WrapMode::Clamp},
        MappingCase{"RowMinified", 0.3, 0, 0.3, 0.1, FilterMode::Bilinear, WrapMode::Clamp},
        MappingCase{"RowFlipped", 1.6, 3.14159265358979, 0.9, 0.7, FilterMode::Bilinear,
                    WrapMode::Clamp},
        MappingCase{"Turned", 1.9, 0.4, 0.2, -0.1, FilterMode::Bilinear, WrapMode::Clamp},
        MappingCase{"TurnedSteep", 0.8, 1.9, 0.6, 0.4, FilterMode::Bilinear, WrapMode::Clamp},
        MappingCase{"TurnedBack", 1.2, 2.8, 0.9, 0.3, FilterMode::Bilinear, WrapMode::Clamp},
        MappingCase{"TurnedUp", 2.2, -1.2, 0.1, 0.8, FilterMode::Bilinear, WrapMode::Clamp},
        MappingCase{"TurnedQuarter", 1.0, 1.5707963267949, 0.5, 0.2, FilterMode::Bilinear,
                    WrapMode::Clamp},
        MappingCase{"TurnedRepeat", 0.45, 0.7, -3.3, 5.1, FilterMode::Bilinear, WrapMode::Repeat},
        MappingCase{"RowRepeat", 3.1, 0, 0.77, -0.4, FilterMode::Bilinear, WrapMode::Repeat},
        MappingCase{"PointTurned", 1.3, 0.3, 0.1, 0.1, FilterMode::Point, WrapMode::Clamp},
        MappingCase{"PointRepeat", 0.7, -0.5, 2.2, -1.6, FilterMode::Point, WrapMode::Repeat},
        MappingCase{"HolesRowMagnified", 2.7, 0, 0.01, 0.2, FilterMode::Bilinear, WrapMode::Clamp,
                    Holes::Chequer},
        MappingCase{"HolesRowMinified", 0.7, 0, 0.3, 0.1, FilterMode::Bilinear, WrapMode::Clamp,
                    Holes::Chequer},
        MappingCase{"HolesRowFlipped", 1.6, 3.14159265358979, 0.9, 0.7, FilterMode::Bilinear,
                    WrapMode::Clamp, Holes::Chequer},
        MappingCase{"HolesRowNearlyOneToOne", 1, 0, 0.013, 0.2, FilterMode::Bilinear,
                    WrapMode::Clamp, Holes::Chequer},
        MappingCase{"HolesRowMuchMagnified", 6.3, 0, 0.02, 0.1, FilterMode::Bilinear,
                    WrapMode::Clamp, Holes::Chequer},
        MappingCase{"HolesRowFlippedMagnified", 5.2, 3.14159265358979, 0.95, 0.6,
                    FilterMode::Bilinear, WrapMode::Clamp, Holes::Chequer},
        MappingCase{"HolesRowRepeat", 3.1, 0, 0.77, -0.4, FilterMode::Bilinear, WrapMode::Repeat,
                    Holes::Chequer},
        MappingCase{"TileEdgesRowMagnified", 2.3, 0, 0.01, 0.2, FilterMode::Bilinear,
                    WrapMode::Clamp, Holes::TileEdges},
        MappingCase{"TileEdgesRowMinified", 0.7, 0, 0.3, 0.1, FilterMode::Bilinear, WrapMode::Clamp,
                    Holes::TileEdges},
        MappingCase{"TileEdgesRowFlipped", 1.6, 3.14159265358979, 0.9, 0.7, FilterMode::Bilinear,
                    WrapMode::Clamp, Holes::TileEdges},
        MappingCase{"TileEdgesRowMuchMagnified", 6.3, 0, 0.02, 0.1, FilterMode::Bilinear,
                    WrapMode::Clamp, Holes::TileEdges},
        MappingCase{"TileEdgesRowWholeTexelsShiftedUp", 1, 0, 0, 0.013, FilterMode::Bilinear,
                    WrapMode::Clamp, Holes::TileEdges},
        MappingCase{"TileEdgesTurned", 1.9, 0.4, 0.2, -0.1, FilterMode::Bilinear, WrapMode::Clamp,
                    Holes::TileEdges},
        MappingCase{"HolesTurned", 1.9, 0.4, 0.2, -0.1, FilterMode::Bilinear, WrapMode::Clamp,
                    Holes::Chequer},
        MappingCase{"HolesTurnedBack", 0.9, 3.6, 0.7, 0.9, FilterMode::Bilinear, WrapMode::Clamp,
                    Holes::Chequer},
        MappingCase{"HolesTurnedRepeat", 0.45, 0.7, -3.3, 5.1, FilterMode::Bilinear,
                    WrapMode::Repeat, Holes::Chequer}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
