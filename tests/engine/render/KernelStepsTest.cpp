// The span steps of the nail kernels give, pixel for pixel, what the scalar pixel
// arithmetic gives, whatever the span's length (whole fours and the pixels after them).
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "engine/render/KernelSteps.h"

using namespace Engine;

namespace {

struct Span {
    std::vector<Pixel32> pixels;
    std::vector<std::uint8_t> coverage;
};

// Premultiplied pixels with every alpha, and coverage with runs of 0 and 255 among others.
Span RandomSpan(int count, std::mt19937& rng) {
    Span s;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t a = rng() % 256;
        s.pixels.push_back(PackPixel(rng() % (a + 1), rng() % (a + 1), rng() % (a + 1), a));
        const std::uint32_t kind = rng() % 3;
        s.coverage.push_back(static_cast<std::uint8_t>(kind == 0 ? 255 : kind == 1 ? 0 : rng()));
    }
    return s;
}

TEST(KernelStepsTest, StepsMatchThePixelArithmetic) {
    std::mt19937 rng(5);
    std::array<Pixel32, 256> palette;
    for (Pixel32& p : palette) {
        const std::uint32_t a = rng() % 256;
        p = PackPixel(rng() % (a + 1), rng() % (a + 1), rng() % (a + 1), a);
    }
    for (int count = 0; count < 40; ++count) {
        const Span s = RandomSpan(count, rng);
        std::vector<Pixel32> covered = s.pixels, replaced = s.pixels, multiplied = s.pixels;
        KernelSteps::ApplyCoverage(s.coverage.data(), covered.data(), count);
        KernelSteps::ReplaceByPalette(palette.data(), replaced.data(), count);
        KernelSteps::MultiplyByPalette(palette.data(), multiplied.data(), count);
        for (size_t i = 0; i < s.pixels.size(); ++i) {
            const Pixel32 p = s.pixels[i], picked = palette[PixelOps::StraightGrey(p)];
            ASSERT_EQ(covered[i], PixelOps::Scale(p, s.coverage[i])) << count << " " << i;
            ASSERT_EQ(replaced[i], PixelOps::Scale(picked, PixelA(p))) << count << " " << i;
            ASSERT_EQ(multiplied[i], PixelOps::Multiply(p, picked)) << count << " " << i;
        }
    }
}

}  // namespace
