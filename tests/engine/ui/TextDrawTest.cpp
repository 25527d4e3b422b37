/*
 * Renders text through the software-readable framebuffer and measures the lit pixels, and checks
 * when a text's layout is worked out again. The constructor fixes the screen at half the canvas
 * size, so pixel results are half of the sizes given to the text. One test renders a frame and
 * scans it, while the other reads the layout without drawing.
 */
#include <gmock/gmock.h>

#include "engine/render/RenderService.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;

namespace {

class TextDrawTest : public Testing::UiTestWorld {
protected:
    TextDrawTest() {
        render().SetScreenSize(540, 960);
        render().SetThreadCount(1);
    }
    RenderService& render() { return world().Service<RenderService>(); }

    // Bounds of the pixels brighter than half in any channel, over the whole frame.
    RectInt LitPixels(Color* brightest = nullptr) {
        const Texture& frame = render().Framebuffer().color();
        // The bounds start inside out, so a frame with no lit pixel leaves x1 below x0 and gives
        // an empty rectangle.
        int x0 = frame.Width(), y0 = frame.Height(), x1 = 0, y1 = 0;
        float best = 0;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                const Color c = frame.GetPixel(x, y);
                const float v = std::max({c.r, c.g, c.b});
                // This has to come before best is raised, or no pixel would count as brighter. The
                // first of equally bright pixels is kept, and on an all-black frame the caller's
                // colour is left as it was.
                if (v > best && brightest) *brightest = c;
                best = std::max(best, v);
                if (v < 0.5f) continue;
                // The upper edges are one past the pixel, so a single lit pixel has a width and
                // height of 1.
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
            }
        }
        return x1 > x0 ? RectInt::FromEdges(x0, y0, x1, y1) : RectInt{};
    }

    Canvas* canvas = MakeCanvas();
};

TEST_F(TextDrawTest, TextDrawsInsideItsRectangleInItsColour) {
    RectTransform* rect =
        MakeRect("time", canvas->transform(), {600, 200});  // x 120..420, y 430..530
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetText("01:00:05");
    text->SetFontSize(120);  // 60 screen pixels
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor({1, 0.5f, 0, 1});
    render().RenderFrameNow();

    Color brightest;
    const RectInt lit = LitPixels(&brightest);
    ASSERT_FALSE(lit.IsEmpty());
    EXPECT_GE(lit.x, 120);
    EXPECT_LE(lit.XMax(), 420);
    EXPECT_GE(lit.y, 430);
    EXPECT_LE(lit.YMax(), 530);
    EXPECT_GT(lit.width, 150) << "eight glyphs of 60 pixels";
    EXPECT_GT(lit.height, 35);
    // The screen's middle is at 270, so the two edges of centred text add up to 540. The tolerance
    // of 6 on the sum allows the centre to be 3 pixels off.
    EXPECT_NEAR(std::abs(lit.x + lit.XMax() - 540), 0, 6) << "centred";
    // Pixels at glyph edges are only partly covered and dimmer, so the brightest one shows the
    // text's own colour.
    EXPECT_NEAR(brightest.r, 1, 0.02f);
    EXPECT_NEAR(brightest.g, 0.5f, 0.02f);
    EXPECT_NEAR(brightest.b, 0, 0.02f);

    const Vector2 preferred = text->PreferredSize();
    EXPECT_NEAR(preferred.y, 150, 10) << "in canvas units: the font's line extent at 120";
    EXPECT_GT(preferred.x, lit.width * 2 - 20);
}

TEST_F(TextDrawTest, LayoutIsKeptUntilSomethingChanges) {
    RectTransform* rect = MakeRect("label", canvas->transform(), {600, 200});
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetText("Play");
    const TextLayoutResult* first = &text->Layout();
    const size_t glyphs = first->glyphs.size();
    EXPECT_EQ(glyphs, 4u);
    EXPECT_EQ(&text->Layout(), first);
    text->SetText("Play again");
    // Ten characters but nine glyphs, as the space yields none.
    EXPECT_EQ(text->Layout().glyphs.size(), 9u);
    // The text stays the same here, so a change of the rectangle alone has to renew the layout.
    rect->SetSizeDelta({100, 200});
    EXPECT_GT(text->Layout().lineCount, 1) << "a narrower rectangle wraps";
}

}  // namespace
