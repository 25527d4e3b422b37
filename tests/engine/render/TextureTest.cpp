#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteSlices.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

TEST(TextureTest, WritesBumpTheVersionAndGrowTheModifiedRegion) {
    Texture t(8, 8);
    const auto v0 = t.Version();
    t.SetPixel(1, 2, Color::White());
    t.SetPixel(4, 3, Color::White());
    t.SetPixel(99, 3, Color::White());  // outside: ignored
    EXPECT_EQ(t.Version(), v0 + 2);
    // The region is the box around both writes: x 1 to 4 and y 2 to 3, so 4 wide and 2 high.
    EXPECT_EQ(t.ModifiedRegion(), (RectInt{1, 2, 4, 2}));
    t.ClearModifiedRegion();
    // Writing through the row does not extend the region, so the caller has to report the change
    // with MarkModified. The row holds premultiplied pixels, while GetPixel gives a plain colour.
    t.MutableRow(7)[0] = PremultipliedPixel(Color::White());
    t.MarkModified({0, 7, 1, 1});
    EXPECT_EQ(t.ModifiedRegion(), (RectInt{0, 7, 1, 1}));
    EXPECT_EQ(t.GetPixel(0, 7), Color::White());
}

TEST(TextureTest, OpacityFollowsTheTexels) {
    Texture t(2, 2);
    EXPECT_FALSE(t.IsOpaque());
    // Opacity depends on alpha alone, so grey counts as opaque, and one texel below alpha 1 is
    // enough to end it.
    t.Fill({0.5f, 0.5f, 0.5f, 1});
    EXPECT_TRUE(t.IsOpaque());
    t.SetPixel(1, 1, {1, 1, 1, 0.9f});
    EXPECT_FALSE(t.IsOpaque());
}

TEST(TextureTest, FilteredReadsHonourWrapAndFilter) {
    Texture t(2, 1);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(1, 0, {0, 0, 1, 1});
    // The texel centres lie at u 0.25 and 0.75, so u 0.5 is halfway and takes half of each. At u 0
    // the left neighbour is outside, and the wrap mode decides which texel stands in for it.
    const Color mid = t.GetPixelBilinear(0.5f, 0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-4f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-4f);
    EXPECT_EQ(t.GetPixelBilinear(0.0f, 0.5f), (Color{1, 0, 0, 1}));  // clamped
    t.SetWrap(WrapMode::Repeat);
    EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.5f, 1e-4f);  // blends with the far edge
    t.SetFilter(FilterMode::Point);
    // 0.74 times 2 texels is 1.48, which falls in texel 1.
    EXPECT_EQ(t.GetPixelBilinear(0.74f, 0.5f), (Color{0, 0, 1, 1}));
}

TEST(TextureTest, TheHalfSizePictureAveragesBlocksAndFollowsWrites) {
    Texture t(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) t.SetPixel32(x, y, PackPixel(10 * x, 20 * y, 7, 200));
    const Texture* half = t.HalfSize();
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Width(), 4);
    EXPECT_EQ(half->Height(), 3);
    // Block (2, 1) holds x 4..5, y 2..3: red (40 + 50) / 2, green (40 + 60) / 2.
    EXPECT_EQ(half->GetPixel32(2, 1), PackPixel(45, 50, 7, 200));
    // Writes after the first use reach the half: it equals one made afresh.
    t.SetPixel32(5, 3, PackPixel(255, 255, 255, 255));
    t.SetPixel32(0, 0, PackPixel(0, 0, 0, 0));
    EXPECT_EQ(t.HalfSize(), half);
    Texture fresh(8, 6);
    fresh.SetPixels(t.Pixels());
    const auto now = half->Pixels(), expected = fresh.HalfSize()->Pixels();
    EXPECT_TRUE(std::equal(now.begin(), now.end(), expected.begin(), expected.end()));
    EXPECT_EQ(half->GetPixel32(2, 1), PackPixel(96, 99, 69, 214));
    // Odd sides have no half that lines up with the texels.
    EXPECT_EQ(Texture(7, 6).HalfSize(), nullptr);
    EXPECT_EQ(Texture(8, 1).HalfSize(), nullptr);
}

// Small textures and ones large enough to take their memory from the system page by page
// behave alike: kept regions keep their texels, the rest reads clear, and the halvings and
// tile flags are made again from what is left.
TEST(TextureTest, KeepingRegionsClearsTheRestAndTheCachesFollow) {
    for (const int side : {16, 512}) {
        SCOPED_TRACE(side);
        Texture t(side, side);
        EXPECT_EQ(t.GetPixel32(side - 1, side - 1), 0u) << "a new texture is clear";
        t.Fill(Color{0.2f, 0.4f, 0.6f, 1});
        const Pixel32 texel = t.GetPixel32(0, 0);
        ASSERT_NE(t.HalfSize(), nullptr);
        EXPECT_EQ(t.Tiles().clearCount, 0);
        const std::uint64_t before = t.Version();
        const RectInt kept[] = {{0, 0, 4, 4}, {side - 2, side - 2, 2, 2}};
        t.KeepOnly(kept);
        EXPECT_GT(t.Version(), before);
        EXPECT_EQ(t.GetPixel32(3, 3), texel);
        EXPECT_EQ(t.GetPixel32(side - 1, side - 1), texel);
        EXPECT_EQ(t.GetPixel32(4, 0), 0u);
        EXPECT_EQ(t.GetPixel32(side / 2, side / 2 + 1), 0u);
        EXPECT_EQ(t.HalfSize()->GetPixel32(1, 1), texel);
        EXPECT_EQ(t.HalfSize()->GetPixel32(2, 2), 0u);
        EXPECT_GT(t.Tiles().clearCount, 0);
        t.SetPixel32(side / 2, side / 2, texel);  // what was given back can be written again
        EXPECT_EQ(t.GetPixel32(side / 2, side / 2), texel);
    }
}

// A tile is clear (or opaque) when its texels and the column and row past it are: a texel
// written marks its own tile and the ones it borders from above or the right; clearing it
// again brings them back.
TEST(TextureTest, TileFlagsFollowWritesIncludingTheBorderTexels) {
    Texture t(20, 17);  // tiles of 8: 3 x 3, the last ones partial
    const auto clearAt = [&](int tx, int ty) {
        const Texture::TileMap& map = t.Tiles();
        return map.flags[static_cast<size_t>(ty * map.columns + tx)] == Texture::kTileClear;
    };
    EXPECT_EQ(t.Tiles().clearCount, 9);
    t.SetPixel32(8, 8, 0xFF0000FFu);  // the first texel of tile (1, 1), the border of (0, 0)
    EXPECT_EQ(t.Tiles().clearCount, 5);
    for (auto [tx, ty] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_FALSE(clearAt(tx, ty));
    EXPECT_TRUE(clearAt(2, 2));
    t.SetPixel32(8, 8, 0);
    EXPECT_EQ(t.Tiles().clearCount, 9);
    t.SetPixel32(19, 15, 0x80808080u);  // inside tile (2, 1), on no other's border
    EXPECT_EQ(t.Tiles().clearCount, 8);
    EXPECT_FALSE(clearAt(2, 1));
    EXPECT_EQ(t.Tiles().opaqueCount, 0);
    t.Fill({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(t.Tiles().opaqueCount, 9);
    EXPECT_EQ(t.Tiles().clearCount, 0);
    t.SetPixel32(0, 0, 0x80404040u);  // half alpha: tile (0, 0) only
    EXPECT_EQ(t.Tiles().opaqueCount, 8);
}

TEST(SpriteSlicesTest, BordersKeepTheirSizeAndShrinkWhenTheAreaIsSmall) {
    auto texture = Texture::Create(40, 20);
    Sprite::Settings settings;
    settings.rect = {10, 0, 30, 20};
    settings.border = {5, 2, 10, 3};  // left, bottom, right, top texels
    Sprite sprite(texture, settings);
    const std::vector<SpritePiece> pieces = SlicedPieces(sprite, {0, 0, 100, 50}, 1.0f);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].local, (Rect{0, 0, 5, 2}));
    // Pieces run row by row from the bottom left, so 4 is the centre and 8 the top right. The
    // centre takes what the borders leave: 100 - 5 - 10 = 85 by 50 - 2 - 3 = 45.
    EXPECT_EQ(pieces[4].local, (Rect{5, 2, 85, 45}));
    EXPECT_EQ(pieces[8].local, (Rect{90, 47, 10, 3}));
    // Texture coordinates count from the whole texture: the sprite ends at texel 40 and its right
    // border starts at 30.
    EXPECT_FLOAT_EQ(pieces[8].uv.x, 30.0f / 40.0f);
    EXPECT_FLOAT_EQ(pieces[8].uv.XMax(), 1.0f);
    EXPECT_FLOAT_EQ(pieces[4].objectUv.x, 0.05f);

    // 9 units wide for borders of 15: both shrink to 3 and 6, and the centre column goes.
    const std::vector<SpritePiece> narrow = SlicedPieces(sprite, {0, 0, 9, 50}, 1.0f);
    // Two columns in three rows remain, so index 1 is now the right column.
    ASSERT_EQ(narrow.size(), 6u);
    EXPECT_FLOAT_EQ(narrow[0].local.width, 3.0f);
    EXPECT_FLOAT_EQ(narrow[1].local.width, 6.0f);
}

}  // namespace

namespace {

TEST(TextureTest, ShrinkToFitAveragesTheAreaEachTexelCovers) {
    // Columns 0..5: red 0, 30, 60, 90, 120, 150; rows 0..3: alpha 255 or half.
    const auto picture = Texture::Create(6, 4, "shot");
    picture->SetWrap(WrapMode::Repeat);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            picture->SetPixel32(x, y, PackPixel(30 * x, 0, 0, y < 2 ? 255 : 128));

    struct Case {
        int maxWidth, maxHeight;
        int width, height;
        Pixel32 first;  // texel (0, 0)
    };
    const Case cases[] = {
        {3, 0, 3, 2, PackPixel(15, 0, 0, 255)},     // halves: 2 x 2 means
        {0, 2, 3, 2, PackPixel(15, 0, 0, 255)},     // the height sets the size
        {4, 4, 4, 3, PackPixel(10, 0, 0, 255)},     // 1.5 columns a texel: 0 and half of 30
        {2, 1, 2, 1, PackPixel(30, 0, 0, 192)},     // three columns, all rows
        {6, 4, 6, 4, PackPixel(0, 0, 0, 255)},      // fits: the picture itself
        {100, 100, 6, 4, PackPixel(0, 0, 0, 255)},  // never enlarged
    };
    for (const Case& c : cases) {
        const TexturePtr shrunk = ShrinkToFit(picture, c.maxWidth, c.maxHeight);
        SCOPED_TRACE(testing::Message() << c.maxWidth << " x " << c.maxHeight);
        EXPECT_EQ(shrunk->Width(), c.width);
        EXPECT_EQ(shrunk->Height(), c.height);
        EXPECT_EQ(shrunk->GetPixel32(0, 0), c.first);
        EXPECT_EQ(shrunk->Name(), "shot");
        EXPECT_EQ(shrunk->Wrap(), WrapMode::Repeat);
        EXPECT_EQ(shrunk == picture, c.width == 6) << "only a picture that fits comes back itself";
    }
    // Each texel of a 1.5-column step weighs the columns by how much of them it covers.
    const TexturePtr steps = ShrinkToFit(picture, 4, 0);
    EXPECT_EQ(PixelR(steps->GetPixel32(1, 0)), 50u);   // (30 / 2 + 60) / 1.5
    EXPECT_EQ(PixelR(steps->GetPixel32(3, 0)), 140u);  // (120 / 2 + 150) / 1.5
}

}  // namespace
