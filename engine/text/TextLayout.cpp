/*
 * Turns UTF-8 text into positioned atlas quads. LayoutText decodes the text and gives it to a
 * Typesetter, whose BreakLines makes an Item of each character and fills lines_ paragraph by
 * paragraph. Run then measures the whole text, drops or cuts what overflows, and places the
 * remaining lines in the box. Items point into the glyph cache, so the cache must not be cleared
 * during a run. When the atlas fills up, the run carries on with glyphs missing, and LayoutText
 * clears the cache and repeats it once.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

struct Item {
    char32_t codepoint = 0;
    unsigned glyph = 0;
    // Owned by the glyph cache; null when the atlas had no room.
    const GlyphEntry* entry = nullptr;
    float advance = 0;
    bool space = false;
};

struct Placed {
    Item item;
    float x = 0;
};

struct Line {
    std::vector<Placed> items;
    float pen = 0;     // where the next glyph goes
    float width = 0;   // up to the end of the last glyph that is not a space
    bool cut = false;  // glyphs past the box's edge were left out
};

// Column and Row rely on TextAnchor listing three columns per row, starting at the upper left:
// MiddleRight is 5, so column 5 % 3 = 2 and row 5 / 3 = 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

class Typesetter {
public:
    Typesetter(Font& font, const TextStyle& style, Vector2 box, GlyphCache& glyphs)
        : font_(font), style_(style), box_(box), glyphs_(glyphs) {}

    bool atlasFull = false;

    // Call this once per object: lines_ is not emptied here, so a second call would add to the
    // first one's lines.
    TextLayoutResult Run(const std::u32string& text) {
        TextLayoutResult result;
        result.generation = glyphs_.Generation();
        if (text.empty() || style_.pixelSize <= 0) return result;
        BreakLines(text);
        const Font::LineMetrics m = font_.Metrics(style_.pixelSize);
        const float advance = m.lineHeight * style_.lineSpacing;
        const float extent = m.ascender - m.descender;
        for (const Line& line : lines_)
            result.contentSize.x = std::max(result.contentSize.x, line.width);
        // Taken before any line is dropped. BreakLines leaves at least one line, so size() - 1
        // cannot wrap around. Three lines with advance 40 and extent 36 need 2 * 40 + 36 = 116.
        result.contentSize.y = static_cast<float>(lines_.size() - 1) * advance + extent;

        size_t kept = lines_.size();
        if (style_.overflow != TextOverflow::Overflow) {
            // In a box 100 high those three lines (116) become two (76). The half pixel forgives
            // rounding, and the first line stays however low the box is.
            while (kept > 1 && static_cast<float>(kept - 1) * advance + extent > box_.y + 0.5f)
                --kept;
            for (size_t i = 0; i < kept; ++i) CutAtRightEdge(lines_[i]);
        }
        const bool linesDropped = kept < lines_.size();
        result.truncated = linesDropped;
        for (size_t i = 0; i < kept; ++i) {
            Line& line = lines_[i];
            result.truncated = result.truncated || line.cut;
            const bool last = i + 1 == kept;
            // Each line cut at the right gets its own ellipsis; the last one shown also gets it
            // when lines below were dropped.
            if (style_.overflow == TextOverflow::Ellipsis && (line.cut || (last && linesDropped)))
                Ellipsize(line);
        }
        result.lineCount = static_cast<int>(kept);

        const float block = static_cast<float>(kept - 1) * advance + extent;
        const int row = Row(style_.alignment);
        // The y axis points up, so top is the block's upper edge. In the middle row, a block of 76
        // in a box of 100 gives 88, leaving 12 above and 12 below.
        const float top = row == 0 ? box_.y : row == 1 ? (box_.y + block) * 0.5f : block;
        const float firstBaseline = std::round(top - m.ascender);
        const float pageSize = static_cast<float>(glyphs_.PageSize());
        for (size_t i = 0; i < kept; ++i) {
            const Line& line = lines_[i];
            // Both terms are rounded on their own, which keeps every baseline on a whole pixel
            // even when the advance is fractional.
            const float baseline = firstBaseline - std::round(static_cast<float>(i) * advance);
            const int column = Column(style_.alignment);
            // Negative when the line is wider than the box: a centred line then sticks out on both
            // sides, a right-aligned one on the left.
            const float free = box_.x - line.width;
            const float lineX = column == 0   ? 0
                                : column == 1 ? std::round(free * 0.5f)
                                              : std::round(free);
            for (const Placed& p : line.items) {
                const GlyphEntry* e = p.item.entry;
                if (!e || e->page < 0) continue;
                const auto w = static_cast<float>(e->texels.width);
                const auto h = static_cast<float>(e->texels.height);
                const float x = lineX + std::round(p.x) + static_cast<float>(e->left);
                // The quad's lower edge: a picture 15 high whose top is 12 above the baseline
                // starts 3 below it.
                const float y = baseline + static_cast<float>(e->top) - h;
                result.glyphs.push_back(
                    {{x, y, w, h},
                     {static_cast<float>(e->texels.x) / pageSize,
                      static_cast<float>(e->texels.y) / pageSize, w / pageSize, h / pageSize},
                     e->page,
                     p.item.codepoint});
            }
        }
        return result;
    }

private:
    Item MakeItem(char32_t codepoint) {
        Item item;
        // Tabs are laid out as plain spaces, so a tab is one space wide and knows no tab stops.
        item.space = codepoint == U' ' || codepoint == U'\t' || codepoint == 0xA0;
        item.codepoint = item.space ? U' ' : codepoint;
        item.glyph = font_.GlyphIndex(item.codepoint);
        item.entry = glyphs_.Get(font_, item.glyph, style_.pixelSize);
        if (!item.entry) {
            // The item keeps a zero advance and a null entry, so layout can go on; LayoutText
            // reads the flag after the run.
            atlasFull = true;
            return item;
        }
        item.advance = item.entry->advance;
        return item;
    }

    float Kern(const Line& line, const Item& next) const {
        if (line.items.empty()) return 0;
        return font_.Kerning(line.items.back().item.glyph, next.glyph, style_.pixelSize);
    }
    // A glyph that opens a line starts at 0, without kerning against the glyph before the break.
    float StartOf(const Line& line, const Item& next) const {
        return line.items.empty() ? 0 : line.pen + Kern(line, next);
    }
    static bool HasGlyphs(const Line& line) {
        return std::any_of(line.items.begin(), line.items.end(),
                           [](const Placed& p) { return !p.item.space; });
    }
    void Append(Line& line, const Item& item) const {
        const float x = StartOf(line, item);
        line.items.push_back({item, x});
        line.pen = x + item.advance;
        // Spaces move the pen but not the width, so trailing ones do not shift a centred or
        // right-aligned line.
        if (!item.space) line.width = line.pen;
    }
    // Drops trailing spaces and takes pen and width from the last remaining item. Needed after
    // items are popped, because Append only moves them forward.
    static void Recompute(Line& line) {
        while (!line.items.empty() && line.items.back().item.space) line.items.pop_back();
        line.pen = line.items.empty() ? 0 : line.items.back().x + line.items.back().item.advance;
        line.width = line.pen;
    }
    float Measure(const std::vector<Item>& word, size_t from, size_t to) const {
        Line probe;
        for (size_t i = from; i < to; ++i) Append(probe, word[i]);
        return probe.pen;
    }
    void Finish(Line& line) {
        Recompute(line);
        lines_.push_back(std::move(line));
        line = {};
    }

    void BreakLines(const std::u32string& text) {
        std::vector<Item> paragraph;
        // Runs one step past the end so that the last paragraph is set like the others. "a\n"
        // therefore gives two lines, the second one empty.
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == U'\n') {
                SetParagraph(paragraph);
                paragraph.clear();
                continue;
            }
            const char32_t c = text[i];
            if (c < 0x20 && c != U'\t') continue;  // carriage returns and other controls
            paragraph.push_back(MakeItem(c));
        }
    }

    void SetParagraph(const std::vector<Item>& items) {
        const float width = box_.x;
        Line line;
        size_t i = 0;
        while (i < items.size()) {
            if (items[i].space) {
                Append(line, items[i++]);
                continue;
            }
            size_t end = i;
            while (end < items.size() && !items[end].space) ++end;
            if (style_.wrap) {
                const float wordWidth = Measure(items, i, end);
                // With a box 100 wide, a word of 35 starting at 70 would end at 105 and goes to a
                // new line. A line without glyphs is not closed, which avoids an empty line before
                // the word.
                if (HasGlyphs(line) && StartOf(line, items[i]) + wordWidth > width) Finish(line);
                if (wordWidth > width) {
                    // Too long for any line: break it between letters.
                    for (size_t k = i; k < end; ++k) {
                        // HasGlyphs lets each line take at least one letter, even in a box
                        // narrower than that letter.
                        if (HasGlyphs(line) && StartOf(line, items[k]) + items[k].advance > width)
                            Finish(line);
                        Append(line, items[k]);
                    }
                    i = end;
                    continue;
                }
            }
            for (size_t k = i; k < end; ++k) Append(line, items[k]);
            i = end;
        }
        Finish(line);
    }

    void CutAtRightEdge(Line& line) const {
        if (line.width <= box_.x + 0.5f) return;
        while (!line.items.empty()) {
            const Placed& p = line.items.back();
            // Stops at the last glyph that ends inside the box; spaces are passed over so the line
            // ends in a visible glyph. Nothing may remain in a very narrow box.
            if (!p.item.space && p.x + p.item.advance <= box_.x + 0.5f) break;
            line.items.pop_back();
        }
        Recompute(line);
        line.cut = true;
    }

    void Ellipsize(Line& line) {
        std::vector<Item> dots;
        const unsigned ellipsis = font_.GlyphIndex(U'\u2026');
        if (ellipsis != 0) {
            dots.push_back(MakeItem(U'\u2026'));
        } else {
            dots.assign(3, MakeItem(U'.'));
        }
        const float dotsWidth = Measure(dots, 0, dots.size());
        // For dots 12 wide in a box of 100, items go until the line is at most 88.5 wide.
        // Recompute also strips spaces, so the dots follow a letter directly. They are added even
        // if the line ends up empty.
        while (!line.items.empty() && line.width + dotsWidth > box_.x + 0.5f) {
            line.items.pop_back();
            Recompute(line);
        }
        for (const Item& d : dots) Append(line, d);
    }

    Font& font_;
    const TextStyle& style_;
    Vector2 box_;
    GlyphCache& glyphs_;
    std::vector<Line> lines_;
};

}  // namespace

TextLayoutResult LayoutText(std::string_view utf8, Font& font, const TextStyle& style, Vector2 box,
                            GlyphCache& glyphs) {
    const std::u32string text = DecodeUtf8(utf8);
    Typesetter first(font, style, box, glyphs);
    TextLayoutResult result = first.Run(text);
    if (!first.atlasFull) return result;
    // The atlas ran out of room: start it afresh and set the text again.
    glyphs.Clear();
    // A new object is needed because the first one's items point to entries that Clear removed.
    // Its result also carries the new generation.
    Typesetter second(font, style, box, glyphs);
    result = second.Run(text);
    if (second.atlasFull) {
        Log::Warning(
            "text of {} glyphs at {} px does not fit the glyph atlas; some glyphs are left out",
            text.size(), style.pixelSize);
    }
    return result;
}

}  // namespace Engine
