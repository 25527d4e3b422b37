// Colour counters and ratio watchers: which texels hold a colour, that the counts kept
// up stamp by stamp equal a full recount, and the watcher's flag at its range edges.
#include <random>
#include <string>

#include "engine/paint/ColorRatioWatcher.h"
#include "tests/engine/paint/PaintFixture.h"

using namespace Engine;

namespace {

using ColorCounterTest = Testing::PaintFixture;

// A paintable texture on its own object that starts as `picture`, with a counter.
struct Counted {
    // Both pointers refer to components on one object and do not own them.
    PaintableTexture* texture;
    ColorCounter* counter;
};
Counted CountPicture(const TexturePtr& picture, std::vector<Color> colors) {
    auto* go = GameObject::Create("Counted");
    auto* texture = go->AddComponent<PaintableTexture>();
    texture->SetStartPicture(picture);
    // Activated by hand, since the object has no Paintable and no frame is stepped. The texture
    // then has its content before the counter is added.
    texture->Activate();
    auto* counter = go->AddComponent<ColorCounter>();
    // The order of the list fixes the index used by Count() and Ratio(): the first colour is 0,
    // the next is 1.
    counter->SetColors(std::move(colors));
    return {texture, counter};
}

TEST_F(ColorCounterTest, TexelHoldsTheNearestWatchedColorWithinTolerance) {
    struct Case {
        const char* what;
        Color texel;
        int red, yellow;
    };
    // The orange cases sit just either side of the midpoint: green 0.51 is 0.49 from yellow and
    // 0.51 from red, so yellow wins. Being the nearest is not enough, as blue matches neither
    // colour. For partly covered red the limit lies between alpha 0.4 and 0.6.
    const Case cases[] = {
        {"red", Testing::kRed, 1, 0},
        {"yellow", Testing::kYellow, 0, 1},
        {"red at 60 % coverage", {1, 0, 0, 0.6f}, 1, 0},
        {"red at 40 % coverage", {1, 0, 0, 0.4f}, 0, 0},
        {"orange leans yellow", {1, 0.51f, 0, 1}, 0, 1},
        {"orange leans red", {1, 0.49f, 0, 1}, 1, 0},
        {"blue", {0, 0, 1, 1}, 0, 0},
        {"transparent", Color::Clear(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto picture = Texture::Create(1, 1);
        picture->SetPixel(0, 0, c.texel);
        const Counted counted = CountPicture(picture, {Testing::kRed, Testing::kYellow});
        EXPECT_EQ(counted.counter->Count(0), c.red);
        EXPECT_EQ(counted.counter->Count(1), c.yellow);
        // The total includes texels that match no watched colour, so it is 1 for blue and
        // transparent too.
        EXPECT_EQ(counted.counter->Total(), 1);
    }
}

TEST_F(ColorCounterTest, OnlyTexelsInsideTheMaskCount) {
    auto picture = Texture::Create(8, 8);
    picture->Fill(Testing::kRed);
    const Counted counted = CountPicture(picture, {Testing::kRed});
    // A mask of another size: its left half is inside, by alpha.
    auto mask = Texture::Create(4, 2);
    for (int x = 0; x < 4; ++x) {
        // The two rows use different colours and different alphas, which shows that alpha alone
        // decides. The limit lies between 0.4 and 0.6. The left half of the mask stretches over 4
        // of the 8 picture columns, giving 4 * 8 = 32 texels.
        mask->SetPixel(x, 0, {1, 1, 1, x < 2 ? 0.6f : 0.4f});
        mask->SetPixel(x, 1, {0, 0, 0, x < 2 ? 1.0f : 0.0f});
    }
    counted.counter->SetMask(mask);
    EXPECT_EQ(counted.counter->Total(), 32);
    EXPECT_EQ(counted.counter->Count(0), 32);
    EXPECT_FLOAT_EQ(counted.counter->Ratio(0), 1.0f);
    // Index 1 is past the end of the one-colour list and yields a ratio of 0, while looking up an
    // unwatched colour yields -1.
    EXPECT_EQ(counted.counter->Ratio(1), 0.0f) << "not a watched colour";
    EXPECT_EQ(counted.counter->IndexOf(Testing::kYellow), -1);
}

// The figure that matters most for the fill check: the counts a counter keeps up
// stamp by stamp never drift from what a full recount finds, whatever is painted.
TEST_F(ColorCounterTest, CountsKeptUpPerStampEqualAFullRecount) {
    // The quad has 96 texels over 64 units, or 1.5 per unit, and spans 18 to 82 in the world.
    // Stamps land between 10 and 90, so some are clipped at the border or miss it altogether.
    const Quad quad = MakeQuad({50, 50}, {64, 64}, {96, 96});
    auto* counter = quad.object->AddComponent<ColorCounter>();
    counter->SetColors({Testing::kRed, Testing::kYellow});
    auto mask = Texture::Create(32, 32);
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
            // 15.5 is the middle of 32 texels, so the mask is a centred disc of radius 14. Its
            // size differs from the texture's, so the counter has to map between the two grids.
            const float dx = x - 15.5f, dy = y - 15.5f;
            mask->SetPixel(x, y, {1, 1, 1, dx * dx + dy * dy < 14 * 14 ? 1.0f : 0.0f});
        }
    }
    counter->SetMask(mask);
    // The reference: switched off, so it only counts when told to.
    auto* reference = quad.object->AddComponent<ColorCounter>();
    reference->SetColors({Testing::kRed, Testing::kYellow});
    reference->SetMask(mask);
    reference->SetEnabled(false);

    const Brush brush = MakeBrush(6, 0.5f, Testing::kRed);
    // The seed is fixed so that a failure at a given stamp comes back at the same stamp on the
    // next run.
    std::mt19937 random(20240607);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    const PaintBlendKind kinds[] = {PaintBlendKind::Replace, PaintBlendKind::AlphaBlend,
                                    PaintBlendKind::Restore};
    const Color colors[] = {Testing::kRed, Testing::kYellow, {1, 0, 0, 0.5f}, {1, 0.5f, 0, 1}};
    for (int i = 0; i < 400; ++i) {
        brush.painter->SetSize(uniform(1, 20));
        brush.painter->SetHardness(uniform(0, 1));
        brush.painter->SetPaintColor(colors[random() % 4]);
        brush.painter->SetBlendMode({kinds[random() % 3], Color::White()});
        brush.painter->PaintAt(*quad.paintable, {uniform(10, 90), uniform(10, 90), 0});
        // Clearing halfway rewrites the texture without a stamp, and the kept counts have to
        // follow that as well.
        if (i == 200) quad.texture->Clear();

        reference->Recount();
        // Comparing after each stamp, and stopping at the first difference, names the stamp that
        // caused the drift. A comparison at the end could miss errors that cancel out.
        ASSERT_EQ(counter->Count(0), reference->Count(0)) << "after stamp " << i;
        ASSERT_EQ(counter->Count(1), reference->Count(1)) << "after stamp " << i;
    }
    // Guards against a hollow pass in which both counters agree merely because nothing matched.
    EXPECT_GT(counter->Count(0), 0);
    EXPECT_GT(counter->Count(1), 0);
    EXPECT_EQ(counter->Total(), reference->Total());
    // In premultiplied pixels no channel can exceed alpha. Blue is left out because none of the
    // paints used here contains any.
    for (Pixel32 p : quad.texture->PaintedTexture()->Pixels()) {
        ASSERT_TRUE(PixelR(p) <= PixelA(p) && PixelG(p) <= PixelA(p)) << "premultiplied throughout";
    }
}

TEST_F(ColorCounterTest, PointerStrokesReachTheCounterAndItsWatcher) {
    const Quad quad = MakeQuad({50, 50}, {20, 20}, {20, 20});
    auto* counter = quad.object->AddComponent<ColorCounter>();
    counter->SetColors({Testing::kRed});
    auto* watcher = quad.object->AddComponent<ColorRatioWatcher>();
    watcher->SetWatchedColor(Testing::kRed);
    watcher->SetRange(0, 0.9f);  // not yet covered
    std::vector<bool> turns;
    // Subscribed after the range is set, so the list records just the changes caused by painting.
    // The share starts at 0, which is inside the range.
    watcher->insideChanged.Subscribe([&](bool inside) { turns.push_back(inside); });
    MakeBrush(12, 1, Testing::kRed);

    // The brush is 12 across, so this stroke covers y 36 to 48, roughly 8 of the quad's 20 rows or
    // 40 %. The strokes at 50 and 58 bring that to about 80 % and then full cover, so the flag
    // turns over once, during the last stroke.
    input().Drag({40, 42}, {60, 42}, 4);
    EXPECT_TRUE(watcher->Inside());
    input().Drag({40, 50}, {60, 50}, 4);
    input().Drag({40, 58}, {60, 58}, 4);

    EXPECT_FALSE(watcher->Inside()) << "covered once the red share passed 0.9";
    EXPECT_EQ(turns, std::vector<bool>{false});
    EXPECT_GT(watcher->Ratio(), 0.9f);
}

TEST_F(ColorCounterTest, WatcherFlagHoldsOnBothEdgesOfItsRange) {
    struct Case {
        int redTexels;  // of 100
        bool inside;
    };
    // Both edges belong to the range. The shares 0.25 and 0.75 are exact in binary floating point,
    // so the edge cases do not depend on rounding.
    const Case cases[] = {{24, false}, {25, true}, {50, true}, {75, true}, {76, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.redTexels) + " red texels of 100");
        auto picture = Texture::Create(10, 10);
        // Fills row by row: 24 texels make two full rows and four texels of the third.
        for (int i = 0; i < c.redTexels; ++i) picture->SetPixel(i % 10, i / 10, Testing::kRed);
        const Counted counted = CountPicture(picture, {Testing::kRed, Testing::kYellow});
        auto* watcher = counted.counter->gameObject().AddComponent<ColorRatioWatcher>();
        watcher->SetWatchedColor(Testing::kRed);
        watcher->SetRange(0.25f, 0.75f);
        EXPECT_EQ(watcher->Inside(), c.inside);
    }
}

TEST_F(ColorCounterTest, SwitchedOffCounterStopsFollowingAndRecountsWhenSwitchedOn) {
    const Quad quad = MakeQuad({50, 50}, {20, 20}, {20, 20});
    auto* counter = quad.object->AddComponent<ColorCounter>();
    counter->SetColors({Testing::kRed});
    // The brush radius of 20 exceeds the 14.1 units from the quad's centre to its corners, so one
    // stamp covers all 20 * 20 = 400 texels.
    const Brush brush = MakeBrush(40, 1, Testing::kRed);

    counter->SetEnabled(false);
    brush.painter->PaintAt(*quad.paintable, {50, 50, 0});
    EXPECT_EQ(counter->Count(0), 0);
    // The recount happens as part of switching on, as no frame is stepped before the count is
    // read.
    counter->SetEnabled(true);
    EXPECT_EQ(counter->Count(0), 400);
}

}  // namespace
