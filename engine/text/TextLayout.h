#pragma once
// Sets a text into a box: lines broken at newlines and (when wrapping) between words,
// kerning where the font has it, lines aligned and the block placed by the anchor,
// overflow handled, and every visible glyph turned into a quad of the glyph atlas. All
// sizes are pixels; the box's lower-left corner is the origin. Glyph positions are
// whole pixels, so text stays crisp when drawn unscaled.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class Font;
class GlyphCache;

struct LaidOutGlyph {
    Rect rect;  // pixels, from the box's lower-left corner
    Rect uv;    // in its atlas page
    int page = 0;
    char32_t codepoint = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    int lineCount = 0;             // lines shown
    Vector2 contentSize{0, 0};     // what the whole text needs: widest line, all lines
    bool truncated = false;        // overflow left something out
    std::uint64_t generation = 0;  // the glyph cache's generation the quads belong to
};

TextLayoutResult LayoutText(std::string_view utf8, Font& font, const TextStyle& style, Vector2 box,
                            GlyphCache& glyphs);

}  // namespace Engine
