/*
 * Checks blending arithmetic at two levels: single functions on packed colours, then whole draws
 * read back from a render target. The drawing tests record quads in a DrawList, and nothing
 * reaches the target until ExecuteDrawList runs with a thread pool. Expected values are exact
 * integers on premultiplied colours, so a change of rounding by one step fails them. The
 * parameterised test runs one body over a table of shaders, sources and destinations.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Pixel.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Rasterizer.h"

using namespace Engine;

namespace {

TEST(PixelBlendTest, PremultipliesAndRoundsToNearest) {
    // Alpha 0.5 gives 127.5, which rounds up to 128. Green is 0.5 * 0.5 * 255 = 63.75, so 64: the
    // colour is multiplied by alpha before rounding.
    EXPECT_EQ(PremultipliedPixel({1, 0.5f, 0, 0.5f}), PackPixel(128, 64, 0, 128));
    EXPECT_EQ(PremultiplyBytes(255, 128, 0, 128), PackPixel(128, 64, 0, 128));
    EXPECT_EQ(PremultipliedPixel({0.3f, 0.2f, 0.1f, 0}), 0u);
    std::uint8_t straight[4];
    // Going back divides by alpha: 64 * 255 / 128 = 127.5 rounds to 128, and 128 * 255 / 128 is
    // 255 again.
    UnpremultiplyToBytes(PackPixel(128, 64, 0, 128), straight);
    EXPECT_EQ(straight[0], 255);
    EXPECT_EQ(straight[1], 128);
    EXPECT_EQ(straight[3], 128);
}

TEST(PixelBlendTest, ScalesTwoChannelsPerMultiplyExactly) {
    for (std::uint32_t x : {0u, 1u, 127u, 128u, 200u, 255u}) {
        for (std::uint32_t a : {0u, 1u, 64u, 128u, 254u, 255u}) {
            // Adding half the divisor before the integer division rounds to nearest. For x = 128,
            // a = 1 it is (256 + 255) / 510 = 1, while x = 127 gives 509 / 510 = 0.
            const std::uint32_t expected = (x * a * 2 + 255) / 510;  // round(x * a / 255)
            EXPECT_EQ(PixelOps::MulDiv255(x, a), expected) << x << " * " << a;
            // All four channels hold the same value, so a carry from one channel into its
            // neighbour would show as a mismatch.
            EXPECT_EQ(PixelOps::Scale(PackPixel(x, x, x, x), a),
                      PackPixel(expected, expected, expected, expected));
        }
    }
}

// Two half-transparent layers over opaque white, then a third over the result, with the
// values worked out by hand from d = s + d * (255 - sa) / 255.
TEST(PixelBlendTest, HalfTransparentLayersStackExactly) {
    RenderTarget target(1, 1);
    ThreadPool pool(1);
    DrawList list(1, 1);
    list.Clear(Color::White());
    QuadDraw quad;
    quad.geometry = QuadGeometry::FromRect({0, 0, 1, 1});
    quad.color = {1, 0, 0, 0.5f};  // premultiplied (128, 0, 0, 128)
    list.DrawQuad(quad);
    // white * 127/255 = 127, plus 128 red: (255, 127, 127, 255)
    quad.color = {0, 0, 1, 0.5f};  // (0, 0, 128, 128)
    // The same quad object is altered and recorded again before anything is drawn, so each
    // recorded draw has to keep the colour it was given.
    list.DrawQuad(quad);
    // (255, 127, 127) * 127/255 = (127, 63, 63), plus 128 blue: (127, 63, 191, 255)
    ExecuteDrawList(list, target, pool);
    EXPECT_EQ(target.color().GetPixel32(0, 0), PackPixel(127, 63, 191, 255));

    DrawList onClear(1, 1);
    onClear.Clear(Color::Clear());
    quad.color = {1, 0, 0, 0.5f};
    onClear.DrawQuad(quad);
    quad.color = {0, 0, 1, 0.5f};
    onClear.DrawQuad(quad);
    // (128, 0, 0, 128) * 127/255 = (64, 0, 0, 64), plus (0, 0, 128, 128)
    ExecuteDrawList(onClear, target, pool);
    EXPECT_EQ(target.color().GetPixel32(0, 0), PackPixel(64, 0, 128, 192));
}

struct BlendCase {
    const char* name;
    const char* shader;
    Pixel32 source;  // premultiplied
    Pixel32 destination;
    Pixel32 expected;
};

class BlendModeTest : public ::testing::TestWithParam<BlendCase> {};

// Five pixels wide: four go the vector way, the fifth the scalar way.
TEST_P(BlendModeTest, CombinesPremultipliedPixels) {
    const BlendCase& c = GetParam();
    constexpr int kWide = 5;
    RenderTarget target(kWide, 1);
    auto source = Texture::Create(kWide, 1);
    for (int x = 0; x < kWide; ++x) {
        // The list has no Clear, so these pixels are what the quad blends with.
        target.color().SetPixel32(x, 0, c.destination);
        source->SetPixel32(x, 0, c.source);
    }
    auto material = Material::Create(c.shader);
    material->SetMainTexture(source);
    DrawList list(kWide, 1);
    QuadDraw quad;
    quad.geometry = QuadGeometry::FromRect({0, 0, kWide, 1});
    quad.material = material.get();
    list.DrawQuad(quad);
    ThreadPool pool(1);
    ExecuteDrawList(list, target, pool);
    for (int x = 0; x < kWide; ++x) EXPECT_EQ(target.color().GetPixel32(x, 0), c.expected) << x;
}

// OverHalf keeps 200 * 127 / 255 = 100 of the red and adds 100, giving 200. AdditiveSaturates
// would reach 300 in red and stops at 255. MultiplyHalfCover is black at alpha 128, so 127/255 of
// the 200 remains, which is 100. The name of each case becomes part of the test name, so it must
// be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlendModeTest,
    ::testing::Values(BlendCase{"OverOpaqueReplaces", "Sprites/Default", PackPixel(10, 20, 30, 255),
                                PackPixel(200, 200, 200, 255), PackPixel(10, 20, 30, 255)},
                      BlendCase{"OverHalf", "Sprites/Default", PackPixel(100, 0, 50, 128),
                                PackPixel(200, 100, 0, 255), PackPixel(200, 50, 50, 255)},
                      BlendCase{"AdditiveSaturates", "Sprites/Additive",
                                PackPixel(200, 100, 10, 200), PackPixel(100, 100, 100, 255),
                                PackPixel(255, 200, 110, 255)},
                      BlendCase{"MultiplyDarkens", "Sprites/Multiply", PackPixel(128, 255, 0, 255),
                                PackPixel(200, 200, 200, 255), PackPixel(100, 200, 0, 255)},
                      BlendCase{"MultiplyHalfCover", "Sprites/Multiply", PackPixel(0, 0, 0, 128),
                                PackPixel(200, 200, 200, 255), PackPixel(100, 100, 100, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
