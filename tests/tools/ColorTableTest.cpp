// The colour-table layout that the nail materials read: bands of five rows from the top,
// "_ColorID" c picking row floor(c * 512) counted from the top.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/ColorTableLayout.h"

namespace {

using namespace Engine::ColorTable;

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// One stop at 0 is enough for a flat band: its colour holds across the full width, as the samples
// at x = 0, 128 and 255 check.
Band Solid(Rgba c) {
    return Band{{{0, c}}};
}

TEST(ColorTable, ThreeColoursFillTheTopFifteenRowsAndLeaveTheRest) {
    const Image table = MakeColor({Solid(kRed), Solid(kGreen), Solid(kBlue)});
    ASSERT_EQ(table.width, 256);
    ASSERT_EQ(table.height, 512);
    for (int x : {0, 128, 255}) {
        for (int row = 0; row < 5; ++row) EXPECT_EQ(table.At(x, row), kRed);
        for (int row = 5; row < 10; ++row) EXPECT_EQ(table.At(x, row), kGreen);
        for (int row = 10; row < 15; ++row) EXPECT_EQ(table.At(x, row), kBlue);
        for (int row : {15, 200, 511}) EXPECT_EQ(table.At(x, row), Rgba{});
    }
}

// The ends and the middle get a small tolerance, so the test does not depend on where within a
// texel the gradient is sampled; the ramp must still never fall.
TEST(ColorTable, GradientBandsRampFromLeftToRight) {
    const Image table = MakeColor({Band{{{0, {0, 0, 0, 255}}, {1, {255, 255, 255, 255}}}}});
    EXPECT_LE(table.At(0, 2).r, 1);
    EXPECT_GE(table.At(255, 2).r, 254);
    for (int x = 1; x < 256; ++x) EXPECT_GE(table.At(x, 3).r, table.At(x - 1, 3).r);
    EXPECT_NEAR(table.At(128, 4).r, 128, 2);
}

// 512 rows in bands of five make 102 whole bands and a remainder. Band 102 starts at row 102 * 5 =
// 510, so only rows 510 and 511 of it exist.
TEST(ColorTable, TheLastBandKeepsOnlyTheRowsInsideTheImage) {
    std::vector<Band> bands(kBandCount, Solid(kBlue));
    bands.back() = Solid(kRed);
    const Image table = MakeColor(bands);
    EXPECT_EQ(kBandCount, 103);
    EXPECT_EQ(table.At(7, 509), kBlue);
    EXPECT_EQ(table.At(7, 510), kRed);
    EXPECT_EQ(table.At(7, 511), kRed);
}

// For example, 0.01 * 512 = 5.12 gives row 5. An identifier of 1 would give row 512, past the end,
// so it is held at 511, and negative ones are held at 0.
TEST(ColorTable, ColorIdPicksItsRowFromTheTop) {
    struct Case {
        float id;
        int row;
    } cases[] = {{0.0f, 0},   {0.5f, 256}, {0.01f, 5}, {0.999f, 511},
                 {1.0f, 511}, {2.0f, 511}, {-0.3f, 0}};
    for (const auto& c : cases) EXPECT_EQ(RowOfColorID(c.id), c.row) << c.id;
    for (int band = 0; band < kBandCount; ++band)
        EXPECT_EQ(BandOfColorID(ColorIDOfBand(band)), band);
    // Two-decimal identifiers, as the level tools store them, land on band floor(1.024 k).
    EXPECT_EQ(BandOfColorID(0.07f), 7);
    // 0.42 * 512 = 215.04 gives row 215, and 215 / 5 = 43: the band is one more than the 42 in the
    // identifier.
    EXPECT_EQ(BandOfColorID(0.42f), 43);
}

// Six digits mean opaque and eight carry the alpha last, in either case of letters. A missing '#',
// another digit count or a non-hex letter throws.
TEST(ColorTable, HexColoursParseOrSayWhatIsWrong) {
    EXPECT_EQ(ParseHex("#ff8000"), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(ParseHex("#FF800080"), (Rgba{255, 128, 0, 128}));
    for (const char* bad : {"ff8000", "#ff80", "#gg8000", "#ff800"})
        EXPECT_THROW(ParseHex(bad), std::invalid_argument) << bad;
}

}  // namespace
