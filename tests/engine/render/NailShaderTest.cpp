// The nail-layer shaders: colour-table rows by _ColorID, clipping to _MaskTex in the
// quad's own coordinates, pattern tiling, and painted markers turned into polish.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ColorTable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

// A colour table laid out as the content tool makes it: 256 x 512, colour k fills all
// columns of the 5 rows 511 - 5k down to 507 - 5k (row 0 being the bottom row).
TexturePtr MakeColorTable(const std::vector<Color>& colors) {
    auto table = Texture::Create(256, 512, "table");
    for (int k = 0; k < 103 && k < static_cast<int>(colors.size()); ++k) {
        // For k = 1 these are rows 502 to 506, which are rows 5 to 9 when counted from the top.
        for (int row = 507 - 5 * k; row <= 511 - 5 * k; ++row) {
            for (int x = 0; x < 256; ++x) table->SetPixel(x, row, colors[static_cast<size_t>(k)]);
        }
    }
    return table;
}

// A gradient table: every band ramps from black at the left to `to` at the right.
TexturePtr MakeGradientTable(Color to) {
    auto table = Texture::Create(256, 512, "gradient");
    // All rows hold the same ramp, so the colour ID makes no difference with this table and only
    // the column matters. Column x holds x / 255 of the colour, so grey 51 picks a channel value
    // of 51.
    for (int row = 0; row < 512; ++row) {
        for (int x = 0; x < 256; ++x) {
            const float f = static_cast<float>(x) / 255.0f;
            table->SetPixel(x, row, {to.r * f, to.g * f, to.b * f, 1});
        }
    }
    return table;
}

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST(ColorTableTest, ColorIdPicksTheBandCountedFromTheTop) {
    const TexturePtr table = MakeColorTable({kRed, kGreen, kBlue});
    struct Case {
        float colorID;
        int rowFromTop;
    };
    // The row from the top is the ID times 512, rounded down and held within 0 to 511: 4.9 gives
    // 4, 10.5 gives 10, an ID of 1 or 3 gives 511 and a negative one gives 0. The result is then
    // turned round, because texture rows count from the bottom.
    for (const Case c : {Case{0, 0}, Case{4.9f / 512, 4}, Case{5.0f / 512, 5},
                         Case{10.5f / 512, 10}, Case{1, 511}, Case{-0.5f, 0}, Case{3, 511}}) {
        EXPECT_EQ(ColorTableRow(*table, c.colorID), 511 - c.rowFromTop) << c.colorID;
    }
    std::array<Pixel32, 256> palette{};
    FillColorTablePalette(*table, 7.0f / 512, palette);  // row 7 from the top: second band
    EXPECT_EQ(palette[0], PremultipliedPixel(kGreen));
    EXPECT_EQ(palette[255], PremultipliedPixel(kGreen));
    FillColorTablePalette(*table, 16.0f / 512, palette);  // fourth band: never filled
    // Row 16 lies in the band of rows 15 to 19, while three colours fill only rows 0 to 14, so the
    // palette is fully transparent there.
    EXPECT_EQ(palette[100], 0u);
}

class NailShaderTest : public Testing::RenderFixture {
protected:
    // A quad 8 x 8 pixels with its lower-left corner at (x, 8).
    MeshRenderer* Quad(float x, MaterialPtr material) {
        auto* go = GameObject::Create("Layer");
        // The quad is centred on its position, so adding half its size puts the corner at (x, 8).
        go->transform().SetPosition({x + 4, 12, 0});
        go->transform().SetLocalScale({8, 8, 1});
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    // Pixel (column, row) of the quad at x.
    Pixel32 QuadPixel(float x, int column, int row) {
        return Frame(static_cast<int>(x) + column, 8 + row);
    }

    // Opaque on the left half, transparent on the right.
    static TexturePtr LeftHalfMask() {
        auto mask = Texture::Create(2, 1, "mask");
        // Point filtering keeps the edge sharp between columns 3 and 4; blended texels would give
        // partly covered pixels around it.
        mask->SetFilter(FilterMode::Point);
        // Only the left texel is written; the right one stays transparent, as the texture was
        // created.
        mask->SetPixel(0, 0, Color::White());
        return mask;
    }
};

TEST_F(NailShaderTest, MaskableTintsByTheColorIdRowInsideTheMaskOnly) {
    MakePixelCamera();
    const TexturePtr table = MakeColorTable({kRed, kGreen, kBlue});
    struct Case {
        float colorID;
        Color expected;
    };
    // The IDs lead to rows 0, 6 and 14 from the top. Row 14 is the last one of the third band, so
    // 14.99 also shows that the row is not rounded up into the empty fourth band.
    const std::vector<Case> cases{{0.0f, kRed}, {6.0f / 512, kGreen}, {14.99f / 512, kBlue}};
    for (size_t i = 0; i < cases.size(); ++i) {
        auto material = Material::Create(ShaderName::kMaskable);
        material->SetMainTexture(SolidTexture(4, 4, Color::White()));
        material->SetTexture(kMaskTex, LeftHalfMask());
        material->SetTexture(kColorTex, table);
        material->SetFloat(kColorID, cases[i].colorID);
        // The quads are 8 pixels wide and start 10 apart, so they cannot cover each other.
        Quad(10.0f * static_cast<float>(i), material);
    }
    render().RenderFrameNow();
    for (size_t i = 0; i < cases.size(); ++i) {
        const float x = 10.0f * static_cast<float>(i);
        EXPECT_EQ(Testing::Hex(QuadPixel(x, 1, 3)),
                  Testing::Hex(PremultipliedPixel(cases[i].expected)))
            << i;
        // Column 6 lies in the transparent half of the mask, where the black background stays
        // visible.
        EXPECT_EQ(Testing::Hex(QuadPixel(x, 6, 3)),
                  Testing::Hex(PremultipliedPixel(Color::Black())))
            << i;
    }
}

TEST_F(NailShaderTest, MaskableWithoutTableShowsThePictureAndFollowsTheMaskWhenTheQuadTurns) {
    MakePixelCamera();
    // No colour table is set on this material, so the picture's own colour must come through
    // unchanged.
    auto material = Material::Create(ShaderName::kMaskable);
    material->SetMainTexture(SolidTexture(4, 4, {0.2f, 0.4f, 0.6f, 1}));
    material->SetTexture(kMaskTex, LeftHalfMask());
    MeshRenderer* quad = Quad(20, material);
    quad->transform().SetLocalEulerAngles({0, 0, 180});  // the mask's left half is now on the right
    render().RenderFrameNow();
    EXPECT_EQ(QuadPixel(20, 1, 3), PremultipliedPixel(Color::Black()));
    EXPECT_EQ(QuadPixel(20, 6, 3), PremultipliedPixel({0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(NailShaderTest, GreyOfThePicturePicksTheColumnOfAGradientTable) {
    MakePixelCamera();
    auto picture = Texture::Create(2, 1, "ramp");
    picture->SetFilter(FilterMode::Point);
    // A column picked by grey 51 gives blue 51. Multiplying the table's colour by the picture as
    // well would give about 10, so the result also shows that the picture's colour is replaced.
    picture->SetPixel(0, 0, {0.2f, 0.2f, 0.2f, 1});  // grey 51
    picture->SetPixel(1, 0, {1, 1, 1, 1});           // grey 255
    auto material = Material::Create(ShaderName::kMaskable);
    material->SetMainTexture(picture);
    material->SetTexture(kColorTex, MakeGradientTable(kBlue));
    material->SetFloat(kColorID, 0.5f);
    Quad(0, material);
    render().RenderFrameNow();
    EXPECT_EQ(QuadPixel(0, 1, 1), PackPixel(0, 0, 51, 255));
    EXPECT_EQ(QuadPixel(0, 6, 1), PackPixel(0, 0, 255, 255));
}

TEST_F(NailShaderTest, PatternTilesByScaleAndOffsetWhileTheMaskStaysInQuadCoordinates) {
    MakePixelCamera();
    auto stripes = Texture::Create(2, 1, "stripes");
    stripes->SetFilter(FilterMode::Point);
    stripes->SetPixel(0, 0, kRed);
    stripes->SetPixel(1, 0, kBlue);
    auto material = Material::Create(ShaderName::kPattern);
    material->SetMainTexture(stripes);
    material->SetMainTextureScale({2, 1});  // two repeats across the quad: 2 pixels per texel
    material->SetTexture(kMaskTex, LeftHalfMask());
    Quad(0, material);
    // The second quad needs a material of its own, since the offset would otherwise move the
    // stripes on both.
    auto shifted = Material::Copy(*material);
    // Column 1 samples at 1.5 / 8 * 2 + 0.25 = 0.625, in the blue half, where it was red at 0.375
    // without the offset. Column 3 goes past 1 to 1.125 and wraps round to red.
    shifted->SetMainTextureOffset({0.25f, 0});  // half a texel: one pixel to the left
    Quad(20, shifted);
    render().RenderFrameNow();
    const Pixel32 red = PremultipliedPixel(kRed), blue = PremultipliedPixel(kBlue),
                  black = PremultipliedPixel(Color::Black());
    // Columns 4 to 7 are black because the mask spans the quad once. If it followed the scale of
    // 2, it would repeat and hide columns 2 and 3 instead.
    const std::vector<Pixel32> expected{red, red, blue, blue, black, black, black, black};
    const std::vector<Pixel32> expectedShifted{red, blue, blue, red, black, black, black, black};
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(QuadPixel(0, col, 4), expected[static_cast<size_t>(col)]) << col;
        EXPECT_EQ(QuadPixel(20, col, 4), expectedShifted[static_cast<size_t>(col)]) << col;
    }
}

TEST_F(NailShaderTest, PatternMultipliesThePictureByThePatternColour) {
    MakePixelCamera();
    auto lines = Texture::Create(2, 1, "lines");
    lines->SetFilter(FilterMode::Point);
    lines->SetPixel(0, 0, Color::White());
    lines->SetPixel(1, 0, {0.5f, 0.5f, 0.5f, 1});
    auto material = Material::Create(ShaderName::kPattern);
    material->SetMainTexture(lines);
    material->SetTexture(kColorTex, MakeColorTable({kRed, {1, 0.5f, 0, 1}}));
    // Row 6 from the top is in the second band, the orange one.
    material->SetFloat(kColorID, 6.0f / 512);
    Quad(0, material);
    render().RenderFrameNow();
    EXPECT_EQ(QuadPixel(0, 1, 1), PackPixel(255, 128, 0, 255));
    // The band has one colour in all its columns, so picking by grey alone would give the same
    // orange for both texels. The darker result comes from the product: 255 * 128 / 255 = 128 and
    // 128 * 128 / 255 = 64.
    EXPECT_EQ(QuadPixel(0, 6, 1), PackPixel(128, 64, 0, 255));
}

TEST_F(NailShaderTest, PaintableShowsPolishWherePaintedWhateverTheMarkerColour) {
    MakePixelCamera();
    auto marker = Texture::Create(4, 1, "marker");
    // Four texels over eight pixels give two columns each: 0-1 red, 2-3 yellow, 4-5 half
    // transparent, and 6-7 never painted.
    marker->SetFilter(FilterMode::Point);
    marker->SetPixel(0, 0, {1, 0, 0, 1});  // right polish marker
    marker->SetPixel(1, 0, {1, 1, 0, 1});  // wrong polish marker
    marker->SetPixel(2, 0, {1, 0, 0, 0.5f});
    auto material = Material::Create(ShaderName::kPaintable);
    material->SetMainTexture(marker);
    material->SetTexture(kColorTex, MakeColorTable({kGreen}));
    material->SetFloat(kColorID, 0);
    Quad(0, material);

    // The copy keeps the marker and the colour ID; only the table is exchanged and a polish
    // picture added.
    auto gradient = Material::Copy(*material);
    gradient->SetTexture(kColorTex, MakeGradientTable(kBlue));
    auto ramp = Texture::Create(4, 1, "ramp");
    ramp->SetFilter(FilterMode::Point);
    for (int x = 0; x < 4; ++x) {
        // The greys are 0, 85, 170 and 255, one for each marker texel, so the polish picture and
        // the marker line up.
        const float g = static_cast<float>(x) / 3.0f;
        ramp->SetPixel(x, 0, {g, g, g, 1});
    }
    gradient->SetTexture(kPolishTex, ramp);
    Quad(20, gradient);
    render().RenderFrameNow();

    EXPECT_EQ(QuadPixel(0, 0, 2), PremultipliedPixel(kGreen));
    // Yellow gives the same polish as red: the marker's alpha says how much polish shows, and its
    // colour is not used.
    EXPECT_EQ(QuadPixel(0, 3, 2), PremultipliedPixel(kGreen));
    EXPECT_EQ(QuadPixel(0, 4, 2), PackPixel(0, 128, 0, 255));  // half polish over black
    EXPECT_EQ(QuadPixel(0, 7, 2), PremultipliedPixel(Color::Black()));
    // This pixel is painted, but polish grey 0 picks the black end of the gradient, so the colour
    // comes from the polish picture and not from the red marker.
    EXPECT_EQ(QuadPixel(20, 1, 2), PremultipliedPixel(Color::Black()));  // ramp column 0: black
    EXPECT_EQ(QuadPixel(20, 2, 2), PackPixel(0, 0, 85, 255));            // ramp grey 85
}

}  // namespace
