// One brush stamp: its outline on stretched and turned quads, its soft edge, how it
// blends, and the region it reports as modified.
#include <cmath>
#include <string>

#include "engine/paint/DecalStamp.h"
#include "tests/engine/paint/PaintFixture.h"

using namespace Engine;

namespace {

using StampTest = Testing::PaintFixture;

// How far the paint reaches in a texture, counted in texels.
struct Extent {
    int painted = 0;
    int columns = 0;  // texel columns with paint
    int rows = 0;
};

// Counts a texel as painted at any alpha above 0, so the faintest soft edge is included. Columns
// and rows need a pass each, because a column or row counts once however many painted texels it
// holds.
Extent Measure(const Texture& t) {
    Extent e;
    for (int x = 0; x < t.Width(); ++x) {
        bool any = false;
        for (int y = 0; y < t.Height(); ++y) any |= PixelA(t.GetPixel32(x, y)) > 0;
        e.columns += any;
    }
    for (int y = 0; y < t.Height(); ++y) {
        bool any = false;
        for (int x = 0; x < t.Width(); ++x) {
            const bool painted = PixelA(t.GetPixel32(x, y)) > 0;
            any |= painted;
            e.painted += painted;
        }
        e.rows += any;
    }
    return e;
}

// One quad shape and texture size, with the extent that a brush 20 units wide should leave on it.
struct OutlineCase {
    const char* what;
    Vector2 quadSize;  // world units
    float zDegrees;
    Vector2 texels;
    int columns, rows;  // expected painted extent, in texels
};

TEST_F(StampTest, RoundBrushStaysRoundInTheWorld) {
    // The expected extent is 20 units divided by the units per texel on each axis. With 80 units
    // over 40 columns a texel is 2 units wide, so 10 columns are painted, while 40 units over 40
    // rows give 20. Turning the quad turns its texel grid along with it, so the counts stay the
    // same.
    const OutlineCase cases[] = {
        {"one texel per unit", {40, 40}, 0, {40, 40}, 20, 20},
        {"texels twice as tall as wide", {40, 40}, 0, {40, 20}, 20, 10},
        {"quad stretched sideways", {80, 40}, 0, {40, 40}, 10, 20},
        {"turning the quad keeps the outline", {80, 40}, 90, {40, 40}, 10, 20},
        {"and so does any angle", {80, 40}, 30, {40, 40}, 10, 20},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Quad quad = MakeQuad({50, 50}, c.quadSize, c.texels);
        quad.object->transform().SetEulerAngles({0, 0, c.zDegrees});
        const Brush brush = MakeBrush(20, 1, Testing::kRed);

        brush.painter->PaintAt(*quad.paintable, {50, 50, 0});

        const Extent e = Measure(*quad.texture->PaintedTexture());
        EXPECT_EQ(e.columns, c.columns);
        EXPECT_EQ(e.rows, c.rows);
        Destroy(quad.object);
        // The step lets the destruction take effect before the next case puts a quad in the same
        // place.
        StepFrames(1);
    }
}

TEST_F(StampTest, HardStampFillsItsDiscAndSoftStampFadesToTheRim) {
    const Quad quad = MakeQuad({50, 50}, {64, 64}, {64, 64});
    const Brush brush = MakeBrush(40, 1, Testing::kRed);
    brush.painter->PaintAt(*quad.paintable, {50, 50, 0});
    const Texture& t = *quad.texture->PaintedTexture();
    // A disc of radius 20 covers about 1257 texels. The margin of 20 allows for the stepped
    // outline.
    EXPECT_NEAR(Measure(t).painted, 3.14159 * 20 * 20, 20);
    // The middle of texel 51 is 19.5 texels from the stamp's centre at 32, just inside the radius
    // of 20.
    EXPECT_EQ(t.GetPixel32(32 + 19, 32), PremultipliedPixel(Testing::kRed))
        << "full strength to the rim";

    quad.texture->Clear();
    brush.painter->SetHardness(0.5f);
    brush.painter->PaintAt(*quad.paintable, {50, 50, 0});
    // One above the highest alpha, so the first comparison holds whatever the centre contains.
    std::uint32_t previous = 256;
    // Walks outwards from the centre. With hardness 0.5 the full-strength core ends near half the
    // radius, at 10, and the rim is at 20. Radii 9 to 11 and 19 lie on those borders, so there
    // only the rule that alpha never rises outwards is checked.
    for (int r = 0; r < 21; ++r) {
        const std::uint32_t a = PixelA(t.GetPixel32(32 + r, 32));
        SCOPED_TRACE("radius " + std::to_string(r));
        if (r < 9) {
            EXPECT_EQ(a, 255u) << "hard core";
        } else if (r > 11 && r < 19) {
            EXPECT_TRUE(a > 0 && a < 255) << "soft edge";
        } else if (r >= 20) {
            EXPECT_EQ(a, 0u) << "nothing past the rim";
        }
        EXPECT_LE(a, previous);
        previous = a;
    }
}

// `under` fills the texture first and `paint` is stamped over it, multiplied by `blendColor`.
// `expected` is the premultiplied result.
struct BlendCase {
    const char* what;
    PaintBlendKind kind;
    Color under, paint, blendColor;
    Pixel32 expected;
};

TEST_F(StampTest, BlendKindsCombineWithWhatIsThere) {
    const Color halfRed{1, 0, 0, 0.5f};
    // Half red premultiplies to (128, 0, 0, 128). Alpha blend adds what shows through from white,
    // 255 - 128 = 127 in each channel, which gives (255, 127, 127, 255). Replace drops the white
    // and keeps the laid pixel. Yellow (1, 1, 0) times red (1, 0, 0) loses its green and becomes
    // red.
    const BlendCase cases[] = {
        {"alpha blend goes over", PaintBlendKind::AlphaBlend, Color::White(), halfRed,
         Color::White(), PackPixel(255, 127, 127, 255)},
        {"replace takes the laid alpha", PaintBlendKind::Replace, Color::White(), halfRed,
         Color::White(), PackPixel(128, 0, 0, 128)},
        {"the blend colour multiplies the paint", PaintBlendKind::Replace, Color::Clear(),
         Color::White(), Testing::kRed, PackPixel(255, 0, 0, 255)},
        {"red blend colour keeps a yellow brush red", PaintBlendKind::Replace, Color::Clear(),
         Testing::kYellow, Testing::kRed, PackPixel(255, 0, 0, 255)},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Quad quad = MakeQuad({50, 50}, {10, 10}, {10, 10});
        quad.texture->PaintedTexture()->Fill(c.under);
        // A brush of 30 on a quad of 10 covers it entirely, so texel (5, 5) gets full strength and
        // no edge fading mixes into the result.
        const Brush brush = MakeBrush(30, 1, c.paint, c.kind);
        brush.painter->SetBlendColor(c.blendColor);
        brush.painter->PaintAt(*quad.paintable, {50, 50, 0});
        EXPECT_EQ(quad.texture->PaintedTexture()->GetPixel32(5, 5), c.expected);
        Destroy(quad.object);
        StepFrames(1);
    }
}

TEST_F(StampTest, EraserRestoresTheStartPicture) {
    auto picture = Texture::Create(16, 16, "solid");
    picture->Fill({0, 0, 1, 0.5f});
    const Quad quad = MakeQuad({50, 50}, {16, 16}, {16, 16});
    PaintableTexture* texture = quad.paintable->AddTexture(0);
    texture->SetStartPicture(picture);
    // The fixture's own texture is switched off so that the one with the start picture is used in
    // slot 0. Reload() has to come after this change.
    quad.texture->SetEnabled(false);
    quad.paintable->Reload();
    // Read back before painting, so the erased texel is compared with what the texture really
    // started from.
    const Pixel32 start = texture->PaintedTexture()->GetPixel32(8, 8);

    MakeBrush(40, 1, Testing::kRed).painter->PaintAt(*quad.paintable, {50, 50, 0});
    ASSERT_EQ(texture->PaintedTexture()->GetPixel32(8, 8), PremultipliedPixel(Testing::kRed));
    // The eraser's radius is 3 with a full-strength core of about 1.5. Texel (8, 8) lies 0.7 from
    // the centre and is restored fully, (10, 8) lies about 2.5 away in the fading part, and (1, 1)
    // is out of reach.
    MakeBrush(6, 0.5f, Color::White(), PaintBlendKind::Restore)
        .painter->PaintAt(*quad.paintable, {50, 50, 0});

    EXPECT_EQ(texture->PaintedTexture()->GetPixel32(8, 8), start) << "centre fully erased";
    const Pixel32 edge = texture->PaintedTexture()->GetPixel32(10, 8);
    EXPECT_NE(edge, start);
    EXPECT_NE(edge, PremultipliedPixel(Testing::kRed)) << "soft edge partly erased";
    EXPECT_EQ(texture->PaintedTexture()->GetPixel32(1, 1), PremultipliedPixel(Testing::kRed));
    EXPECT_EQ(picture->GetPixel32(8, 8), PremultipliedPixel({0, 0, 1, 0.5f}))
        << "start picture untouched";
}

TEST_F(StampTest, StampReportsItsClippedRegionAsModified) {
    const Quad quad = MakeQuad({50, 50}, {32, 32}, {32, 32});
    Texture& t = *quad.texture->PaintedTexture();
    // Drops the region left over from setting the texture up, so that the rectangle checked below
    // comes from the stamp alone.
    t.ClearModifiedRegion();
    const std::uint64_t version = t.Version();
    int modified = 0;
    quad.texture->modified.Subscribe([&] { ++modified; });

    // Centred on the quad's lower-left corner: only a quarter lands.
    MakeBrush(10, 1, Testing::kRed).painter->PaintAt(*quad.paintable, {34, 34, 0});

    // The quad's corner is at (34, 34), so the brush of radius 5 spans texels -5 to 5 on both
    // axes. Clipping at 0 leaves a 5 by 5 square.
    EXPECT_EQ(t.ModifiedRegion(), (RectInt{0, 0, 5, 5}));
    EXPECT_GT(t.Version(), version);
    // One stamp raises the event once, not once per row or texel.
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(PixelA(t.GetPixel32(6, 6)), 0u);
}

TEST_F(StampTest, StampOffTheTextureOrOnAFlatQuadChangesNothing) {
    const Quad quad = MakeQuad({50, 50}, {32, 32}, {32, 32});
    Texture& t = *quad.texture->PaintedTexture();
    const std::uint64_t version = t.Version();
    // The quad ends at 66, well short of this stamp at 90. The next brush has no size, and the
    // last one meets a quad with no width, where world units cannot be mapped back to texels.
    MakeBrush(4, 1, Testing::kRed).painter->PaintAt(*quad.paintable, {90, 90, 0});
    MakeBrush(0, 1, Testing::kRed).painter->PaintAt(*quad.paintable, {50, 50, 0});
    quad.object->transform().SetLocalScale({0, 32, 1});
    MakeBrush(4, 1, Testing::kRed).painter->PaintAt(*quad.paintable, {50, 50, 0});
    // One check covers all three attempts: an unchanged version means that none of them wrote to
    // the texture.
    EXPECT_EQ(t.Version(), version);
}

}  // namespace
