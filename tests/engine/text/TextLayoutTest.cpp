/*
 * Sets short strings with the real default font and checks the glyph rectangles, line counts,
 * sizes and cached glyphs that come back. Most tests go through Set, which hands the fixture's
 * font and its shared glyph cache to LayoutText; the last one passes a tiny cache of its own to
 * force it to overflow. Y grows upwards from the bottom of the box, so text anchored at the top of
 * a 300-pixel box has its block top at 300. Glyph shapes belong to the font, so most expectations
 * are bounds, or are measured from one layout and compared with another.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class TextLayoutTest : public Testing::TestWorld {
protected:
    TextLayoutTest() {
        font = fonts.DefaultFont();
        // ASSERT macros return from the function, which a constructor does not allow, so the
        // failure is recorded without leaving.
        if (!font) ADD_FAILURE() << "the default font is missing: run scripts/setup";
    }

    // Needs a loaded font, since the pointer is dereferenced. Glyphs drawn by one call stay in the
    // cache for later calls of the same test.
    TextLayoutResult Set(const std::string& text, TextStyle style, Vector2 box) {
        return LayoutText(text, *font, style, box, fonts.Glyphs());
    }
    static TextStyle Style(int px, TextAnchor a = TextAnchor::UpperLeft, bool wrap = true,
                           TextOverflow overflow = TextOverflow::Overflow) {
        TextStyle s;
        s.pixelSize = px;
        s.alignment = a;
        s.wrap = wrap;
        s.overflow = overflow;
        return s;
    }
    // Distinct glyph rows (baselines differ by a line height), bottom of each glyph box.
    static int RowsOf(const TextLayoutResult& r, float lineHeight) {
        std::vector<float> tops;
        for (const LaidOutGlyph& g : r.glyphs) tops.push_back(g.rect.YMax());
        // Sorting puts the tops of one row next to each other. Letters of different heights still
        // differ within a row, so only a gap above half a line height starts a new one: with
        // 50-pixel lines, a gap of 12 stays in the row and one of 40 does not.
        std::sort(tops.begin(), tops.end());
        // The loop counts the gaps between rows, so the first row is added here; a layout without
        // glyphs has 0 rows.
        int rows = tops.empty() ? 0 : 1;
        for (size_t i = 1; i < tops.size(); ++i) rows += tops[i] - tops[i - 1] > lineHeight * 0.5f;
        return rows;
    }

    // Declared before the font handle, so the handle is destroyed first and the library after it.
    FontLibrary fonts{world()};
    FontPtr font;
};

TEST_F(TextLayoutTest, TheDefaultFontIsQuicksand) {
    // Fatal on purpose, because the lines below dereference the pointer.
    ASSERT_TRUE(font);
    EXPECT_EQ(font->FamilyName(), "Quicksand");
    EXPECT_NE(font->GlyphIndex(U'A'), 0u);
    EXPECT_EQ(fonts.DefaultFont(), font) << "loaded once";
    const Font::LineMetrics m = font->Metrics(40);
    EXPECT_GT(m.ascender, 0);
    EXPECT_LT(m.descender, 0);
    // The descender is negative, so subtracting it adds the depth below the baseline: 40 and -10
    // need a line of at least 50.
    EXPECT_GE(m.lineHeight, m.ascender - m.descender);
    EXPECT_TRUE(fonts.DefaultFont(FontWeight::Bold));

    std::vector<std::string> lines;
    // The sink captures the local vector by reference, so the previous sink must be put back
    // before the vector goes out of scope.
    const Log::Sink previous =
        Log::SetSink([&](LogKind, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(fonts.Load("/nonexistent/font.ttf"));
    EXPECT_FALSE(fonts.Load("/nonexistent/font.ttf"));
    Log::SetSink(previous);
    EXPECT_EQ(lines.size(), 1u) << "a missing font is reported once";
}

TEST_F(TextLayoutTest, OneLineAdvancesGlyphByGlyphOnWholePixels) {
    const TextLayoutResult r = Set("01:00:05", Style(40), {1000, 100});
    ASSERT_EQ(r.glyphs.size(), 8u);
    EXPECT_EQ(r.lineCount, 1);
    for (size_t i = 1; i < r.glyphs.size(); ++i) {
        EXPECT_GT(r.glyphs[i].rect.x, r.glyphs[i - 1].rect.x);
        // A coordinate equal to its own rounding is a whole number.
        EXPECT_EQ(r.glyphs[i].rect.x, std::round(r.glyphs[i].rect.x));
        EXPECT_EQ(r.glyphs[i].rect.y, std::round(r.glyphs[i].rect.y));
    }
    // Eight characters between 100 and 240 pixels means an average advance of 12.5 to 30 pixels at
    // size 40.
    EXPECT_GT(r.contentSize.x, 100);
    EXPECT_LT(r.contentSize.x, 240);
    EXPECT_FALSE(r.truncated);
    const TextLayoutResult spaced = Set("0 0", Style(40), {1000, 100});
    EXPECT_EQ(spaced.glyphs.size(), 2u) << "spaces advance but draw nothing";
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesAndTheBlock) {
    const Vector2 box{600, 300};
    const TextLayoutResult left = Set("Hi", Style(40, TextAnchor::UpperLeft), box);
    const float width = left.contentSize.x;
    const float height = left.contentSize.y;
    struct Case {
        TextAnchor anchor;
        float lineStart;  // where the line's advance box starts
        float blockTop;
    };
    // With a width and height of 50, MiddleCenter gives a line start of 275 and a block top of
    // 175: the block then spans 125 to 175, centred on 150.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 300},
        {TextAnchor::MiddleCenter, (600 - width) / 2, (300 + height) / 2},
        {TextAnchor::LowerRight, 600 - width, height},
        {TextAnchor::UpperRight, 600 - width, 300},
        {TextAnchor::LowerLeft, 0, height},
    };
    // In the upper left layout the line starts at 0 and the block at 300, so the first glyph's
    // offsets from those are its own side and top gaps. Taking them out of the other layouts
    // leaves the place of the line and the block.
    const float bearing = left.glyphs[0].rect.x;
    const float topGap = 300 - left.glyphs[0].rect.YMax();
    for (const Case& c : cases) {
        const TextLayoutResult r = Set("Hi", Style(40, c.anchor), box);
        // The tolerance of 1 covers centred positions that fall between pixels, as glyphs sit on
        // whole ones.
        EXPECT_NEAR(r.glyphs[0].rect.x - bearing, c.lineStart, 1) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.glyphs[0].rect.YMax() + topGap, c.blockTop, 1) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, WrappingBreaksBetweenWordsAndInsideWordsTooLong) {
    const float lineHeight = font->Metrics(40).lineHeight;
    const TextLayoutResult one =
        Set("polish pattern sticker", Style(40, TextAnchor::UpperLeft, false), {300, 400});
    EXPECT_EQ(one.lineCount, 1) << "without wrapping the line runs on";
    EXPECT_GT(one.contentSize.x, 300);

    const TextLayoutResult wrapped = Set("polish pattern sticker", Style(40), {300, 400});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.contentSize.x, 300);
    EXPECT_EQ(RowsOf(wrapped, lineHeight), 2);
    // The second line adds about 50 pixels, the line height at size 40.
    EXPECT_NEAR(wrapped.contentSize.y, lineHeight + 50, 1);

    // There is no space to break at, so the only way to fit 200 pixels is to split inside the
    // word.
    const TextLayoutResult broken = Set("abcdefghijklmnopqrstuvwxyz", Style(40), {200, 400});
    EXPECT_GE(broken.lineCount, 3);
    EXPECT_EQ(broken.glyphs.size(), 26u) << "nothing is lost";
    for (const LaidOutGlyph& g : broken.glyphs) EXPECT_LE(g.rect.XMax(), 200 + 2);

    const TextLayoutResult paragraphs = Set("a\n\nb", Style(40), {200, 400});
    EXPECT_EQ(paragraphs.lineCount, 3) << "an empty line counts";
}

TEST_F(TextLayoutTest, OverflowTruncatesOrEndsInAnEllipsis) {
    const std::string text = "one two three four five six seven eight";
    // A third line would need 150 of the 110 pixels, so the same text and box show all three
    // overflow modes.
    const Vector2 box{260, 110};  // two 50-pixel lines fit
    const TextLayoutResult all = Set(text, Style(40), box);
    EXPECT_GT(all.lineCount, 2);
    EXPECT_FALSE(all.truncated);

    const TextLayoutResult cut =
        Set(text, Style(40, TextAnchor::UpperLeft, true, TextOverflow::Truncate), box);
    EXPECT_EQ(cut.lineCount, 2);
    EXPECT_TRUE(cut.truncated);
    // Two lines use 100 of the 110 pixels, so the kept glyphs end above the bottom of the box at
    // 0; a third row would fall below it.
    for (const LaidOutGlyph& g : cut.glyphs) EXPECT_GE(g.rect.y, -1);

    const TextLayoutResult dots =
        Set(text, Style(40, TextAnchor::UpperLeft, true, TextOverflow::Ellipsis), box);
    EXPECT_EQ(dots.lineCount, 2);
    ASSERT_FALSE(dots.glyphs.empty());
    // The ellipsis is a single character, U+2026, and not three full stops, so checking the last
    // glyph is enough.
    EXPECT_EQ(dots.glyphs.back().codepoint, U'\u2026');
    for (const LaidOutGlyph& g : dots.glyphs) EXPECT_LE(g.rect.XMax(), 260 + 2);

    // Without wrapping there is just one line, so here the width and not the height decides where
    // the text is cut.
    const auto oneLine = Style(40, TextAnchor::UpperLeft, false, TextOverflow::Ellipsis);
    const TextLayoutResult longLine = Set(text, oneLine, {260, 110});
    EXPECT_EQ(longLine.lineCount, 1);
    EXPECT_EQ(longLine.glyphs.back().codepoint, U'\u2026');
    EXPECT_LE(longLine.glyphs.back().rect.XMax(), 262);

    // The box is 20 pixels high, less than one line, yet all five letters must be kept.
    const TextLayoutResult tiny =
        Set("Hello", Style(40, TextAnchor::UpperLeft, true, TextOverflow::Truncate), {400, 20});
    EXPECT_EQ(tiny.glyphs.size(), 5u) << "the first line always shows";
}

TEST_F(TextLayoutTest, GlyphsAreCachedOncePerSizeInPremultipliedWhite) {
    // Counting from an empty cache works because each test gets a new fixture and with it a new
    // font library.
    Set("00:00", Style(40), {500, 100});
    const size_t cached = fonts.Glyphs().GlyphCount();
    EXPECT_EQ(cached, 2u);  // '0' and ':'
    Set("0:0:0", Style(40), {500, 100});
    EXPECT_EQ(fonts.Glyphs().GlyphCount(), cached);
    // The pixel size is part of what identifies a cached glyph, so the same '0' at 41 takes a
    // second entry.
    Set("0", Style(41), {500, 100});
    EXPECT_EQ(fonts.Glyphs().GlyphCount(), cached + 1);

    const TextLayoutResult r = Set("O", Style(60), {500, 100});
    const LaidOutGlyph& g = r.glyphs.at(0);
    const Texture& page = *fonts.Glyphs().Page(g.page);
    int covered = 0;
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            const Pixel32 p = page.GetPixel32(x, y);
            const std::uint32_t a = p >> 24;
            // Premultiplied white has all four channels equal to alpha, and the multiplication
            // copies the alpha byte into each: 0x80 becomes 0x80808080. Empty pixels pass as 0.
            ASSERT_EQ(p, a * 0x01010101u);
            // An empty page would pass the check above, so pixels more than half covered are
            // counted to prove that a shape was drawn.
            covered += a > 128;
        }
    }
    EXPECT_GT(covered, 100);
}

TEST_F(TextLayoutTest, AFullAtlasStartsAfreshAndTheTextStillSets) {
    GlyphCache small(64, 1);  // room for a handful of large glyphs
    const std::string text = "ABCDEFGHIJ";
    const TextLayoutResult first =
        LayoutText(text.substr(0, 5), *font, Style(30), {1000, 100}, small);
    EXPECT_EQ(first.glyphs.size(), 5u);
    const TextLayoutResult second =
        LayoutText(text.substr(5), *font, Style(30), {1000, 100}, small);
    EXPECT_EQ(second.glyphs.size(), 5u);
    // A layout made before the clear keeps the older generation, which marks its atlas places as
    // out of date.
    EXPECT_GT(second.generation, first.generation) << "the atlas was cleared";
    // Five and not ten: the glyphs of the first string went with the clear.
    EXPECT_EQ(small.GlyphCount(), 5u);
}

}  // namespace
