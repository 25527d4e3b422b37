// Turned bilinear runs, portable and wide, written or laid Over the target: every pixel
// is PixelOps::Bilerp of its block, then PixelOps::Over, at run ends of every length and
// in every direction; and a turned sprite drawn in one pass equals the two-pass draw.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/PixelOps.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TurnedRuns.h"

using namespace Engine;

namespace {

constexpr int kTexW = 53, kTexH = 41;

std::vector<Pixel32> RandomPremultiplied(int count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<Pixel32> out;
    for (int i = 0; i < count; ++i) {
        // A quarter clear and a quarter opaque, the rest anywhere in between.
        const std::uint32_t pick = rng() % 4;
        const std::uint32_t a = pick == 0 ? 0 : pick == 1 ? 255 : rng() % 256;
        out.push_back(PackPixel(rng() % (a + 1), rng() % (a + 1), rng() % (a + 1), a));
    }
    return out;
}

struct RunCase {
    const char* name;
    double angle;   // radians: the direction the run steps through the texture
    double step;    // texels per pixel
    double x0, y0;  // where it starts, in texels
};

class TurnedRunsTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(TurnedRunsTest, EveryPathGivesTheBilinearValueWrittenOrLaidOver) {
    const RunCase& c = GetParam();
    const std::vector<Pixel32> texels = RandomPremultiplied(kTexW * kTexH, 7);
    const auto fixed = [](double v) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 65536)));
    };
    const TurnedRuns::Run run{texels.data(),
                              kTexW,
                              fixed(c.x0),
                              fixed(c.y0),
                              fixed(std::cos(c.angle) * c.step),
                              fixed(std::sin(c.angle) * c.step)};
    // Runs as long as the texture allows from the start, and every shorter length.
    int longest = 0;
    for (std::uint32_t fx = run.fx, fy = run.fy;; fx += run.dx, fy += run.dy, ++longest) {
        const int x = static_cast<int>(fx >> 16), y = static_cast<int>(fy >> 16);
        if (x < 0 || x >= kTexW - 1 || y < 0 || y >= kTexH - 1 || longest == 70) break;
    }
    ASSERT_GT(longest, 8);
    const std::vector<Pixel32> under = RandomPremultiplied(longest, 11);
    for (int count = 0; count <= longest; ++count) {
        std::vector<Pixel32> expected(static_cast<size_t>(count)),
            laid(under.begin(), under.begin() + count);
        for (int i = 0; i < count; ++i) {
            const auto k = static_cast<std::uint32_t>(i);
            const std::uint32_t fx = run.fx + k * run.dx, fy = run.fy + k * run.dy;
            const Pixel32* t = texels.data() + (fy >> 16) * kTexW + (fx >> 16);
            expected[static_cast<size_t>(i)] = PixelOps::Bilerp(t[0], t[1], t[kTexW], t[kTexW + 1],
                                                                (fx >> 8) & 0xFF, (fy >> 8) & 0xFF);
            laid[static_cast<size_t>(i)] =
                PixelOps::Over(expected[static_cast<size_t>(i)], under[static_cast<size_t>(i)]);
        }
        for (const TurnedRuns::Path path :
             {TurnedRuns::Path::Portable, TurnedRuns::Path::Wide, TurnedRuns::Path::Best}) {
            std::vector<Pixel32> written(static_cast<size_t>(count) + 1, 0xDEADBEEFu);
            std::vector<Pixel32> over(under.begin(), under.begin() + count);
            over.push_back(0xDEADBEEFu);
            const bool ran =
                TurnedRuns::Draw(run, count, written.data(), TurnedRuns::Result::Write, path);
            ASSERT_EQ(ran,
                      TurnedRuns::Draw(run, count, over.data(), TurnedRuns::Result::Over, path));
            if (!ran) {
                // A path the machine lacks draws nothing.
                ASSERT_EQ(path, TurnedRuns::Path::Wide);
                ASSERT_EQ(std::vector<Pixel32>(over.begin(), over.end() - 1),
                          std::vector<Pixel32>(under.begin(), under.begin() + count));
                continue;
            }
            // The pixel past the run stays as it was.
            ASSERT_EQ(written.back(), 0xDEADBEEFu) << "count " << count;
            ASSERT_EQ(over.back(), 0xDEADBEEFu) << "count " << count;
            written.pop_back(), over.pop_back();
            ASSERT_EQ(written, expected) << "count " << count << " path " << int(path);
            ASSERT_EQ(over, laid) << "count " << count << " path " << int(path);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, TurnedRunsTest,
                         ::testing::Values(RunCase{"Along", 0, 0.7, 0.3, 20.6},
                                           RunCase{"Shallow", 0.05, 0.9, 1.1, 12.2},
                                           RunCase{"Diagonal", 0.785398, 0.6, 0.0, 0.0},
                                           RunCase{"Down", 1.5707963, 0.55, 26.5, 0.25},
                                           RunCase{"DownLeft", 2.3, 0.5, 51.9, 1.0},
                                           RunCase{"Back", 3.14159265, 0.8, 51.99, 30.5},
                                           RunCase{"UpLeft", 3.9, 0.45, 51.5, 39.9},
                                           RunCase{"Up", -1.5707963, 0.5, 10.0, 39.99},
                                           RunCase{"UpRight", -0.6, 0.65, 0.01, 39.5},
                                           RunCase{"Shrunk", 0.3, 1.9, 0.5, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The picture's texels as the quad is turned a step at a time; the one-pass draw (a plain
// sprite) against the two-pass one (sampled, then blended, as a masked draw with a mask
// that hides nothing).
TEST(TurnedSpriteTest, OnePassDrawsEqualTheTwoPassOnes) {
    constexpr int kW = 96, kH = 80;
    auto picture = Texture::Create(kTexW, kTexH);
    const std::vector<Pixel32> texels = RandomPremultiplied(kTexW * kTexH, 3);
    std::copy(texels.begin(), texels.end(), picture->MutableRow(0));
    picture->MarkModified();
    ThreadPool pool(1);
    for (double angle = 0.1; angle < 6.3; angle += 0.37) {
        const float scale = static_cast<float>(0.7 + 0.25 * std::sin(angle * 3));
        const Vector2 u{std::cos(static_cast<float>(angle)) * kTexW * scale,
                        std::sin(static_cast<float>(angle)) * kTexW * scale};
        const Vector2 v{-std::sin(static_cast<float>(angle)) * kTexH * scale,
                        std::cos(static_cast<float>(angle)) * kTexH * scale};
        const auto draw = [&](MaskInteraction mask) {
            RenderTarget target(kW, kH);
            DrawList list(kW, kH);
            list.Clear({0.2f, 0.4f, 0.6f, 0.5f});
            QuadDraw q;
            q.geometry = {Vector2{kW / 2.0f, kH / 2.0f} - 0.5f * (u + v), u, v};
            q.mainTexture = picture.get();
            q.maskInteraction = mask;
            list.DrawQuad(q);
            ExecuteDrawList(list, target, pool);
            return std::vector<Pixel32>(target.color().Pixels().begin(),
                                        target.color().Pixels().end());
        };
        ASSERT_EQ(draw(MaskInteraction::None), draw(MaskInteraction::VisibleOutsideMask))
            << "angle " << angle;
    }
}

}  // namespace
