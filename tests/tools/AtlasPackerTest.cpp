// Atlas packing: no two pictures overlap once their margins are counted, none crosses a
// page edge, and the same sizes in the same order always land in the same places.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "tools/bake/AtlasPacker.h"

namespace {

using Tools::Bake::AtlasPacker;
using Tools::Bake::Placement;

// The seed fixes the list within one build, which is all these tests need. The standard leaves the
// distribution's exact results to the library, so no test should count on a particular size
// appearing.
std::vector<std::pair<int, int>> Sizes(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> side(1, 300);
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < count; ++i) sizes.emplace_back(side(rng), side(rng));
    return sizes;
}

// One fresh packer takes the sizes in list order, so out[i] is the place of sizes[i]. The tests
// index both lists together and depend on that.
std::vector<Placement> Pack(const std::vector<std::pair<int, int>>& sizes, int page, int margin) {
    AtlasPacker packer(page, margin);
    std::vector<Placement> out;
    for (auto [w, h] : sizes) out.push_back(packer.Add(w, h));
    return out;
}

TEST(AtlasPacker, PicturesKeepTheirMarginsAndStayOnThePage) {
    constexpr int kPage = 1024, kMargin = 3;
    const auto sizes = Sizes(42, 160);
    const auto placed = Pack(sizes, kPage, kMargin);
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& a = placed[i].rect;
        EXPECT_EQ(a.w, sizes[i].first);
        EXPECT_EQ(a.h, sizes[i].second);
        // The margin also applies at the page edges: a picture 300 wide may start anywhere from x
        // = 3 to x = 1024 - 300 - 3 = 721.
        EXPECT_GE(a.x, kMargin);
        EXPECT_GE(a.y, kMargin);
        EXPECT_LE(a.x + a.w + kMargin, kPage);
        EXPECT_LE(a.y + a.h + kMargin, kPage);
        for (size_t j = 0; j < i; ++j) {
            // Coordinates start again on each page, so pictures on different pages may share them.
            if (placed[j].page != placed[i].page) continue;
            const auto& b = placed[j].rect;
            // Both neighbours bring their own margin, so the gap is 6 texels: with a.x = 3 and a.w
            // = 10, b must start at 19 or later. Being apart along one axis is enough.
            const bool apart = a.x + a.w + 2 * kMargin <= b.x || b.x + b.w + 2 * kMargin <= a.x ||
                               a.y + a.h + 2 * kMargin <= b.y || b.y + b.h + 2 * kMargin <= a.y;
            EXPECT_TRUE(apart) << "pictures " << j << " and " << i
                               << " are closer than the margins";
        }
    }
    EXPECT_GT(placed.back().page, 0) << "160 pictures of up to 300x300 need more than one page";
}

TEST(AtlasPacker, SameSizesGiveTheSamePlaces) {
    const auto sizes = Sizes(7, 80);
    const auto a = Pack(sizes, 2048, 2), b = Pack(sizes, 2048, 2);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].page, b[i].page);
        EXPECT_EQ(a[i].rect, b[i].rect);
    }
}

TEST(AtlasPacker, PageSizeShrinksToThePowerOfTwoThatHoldsThePictures) {
    AtlasPacker packer(2048, 2);
    packer.Add(100, 40);
    packer.Add(100, 40);
    EXPECT_EQ(packer.PageCount(), 1);
    // Side by side the pictures need 2 + 100 + 2 + 2 + 100 + 2 = 208 texels across and 2 + 40 + 2
    // = 44 down, which round up to 256 and 64.
    EXPECT_EQ(packer.UsedWidth(0), 256);
    EXPECT_EQ(packer.UsedHeight(0), 64);
}

TEST(AtlasPacker, APictureLargerThanAPageIsRefused) {
    AtlasPacker packer(256, 2);
    // The margins count towards the limit: 253 + 2 * 2 = 257 is one texel too many for the page,
    // while 252 + 4 = 256 fits exactly.
    EXPECT_THROW(packer.Add(253, 10), std::invalid_argument);
    EXPECT_NO_THROW(packer.Add(252, 252));
}

}  // namespace
