#pragma once
// A typeface read from a font file (through FreeType; in the browser, stb_truetype): glyph lookup,
// line metrics, kerning (when the font carries kerning pairs) and anti-aliased glyph pictures, all
// at whole pixel sizes. Fonts come from the FontLibrary, which keeps them for its whole life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font {
public:
    struct LineMetrics {
        float ascender = 0;    // pixels above the baseline
        float descender = 0;   // pixels below it, negative
        float lineHeight = 0;  // baseline to baseline
    };
    struct GlyphBitmap {
        int width = 0, height = 0;
        int left = 0;  // from the pen to the picture's left edge
        int top = 0;   // from the baseline up to the picture's top edge
        float advance = 0;
        std::vector<std::uint8_t> coverage;  // width * height, top row first
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    const std::string& FamilyName() const { return family_; }

    // 0 when the font has no glyph for the code point.
    unsigned GlyphIndex(char32_t codepoint) const;
    LineMetrics Metrics(int pixelSize);
    // Extra advance between two glyphs, in pixels.
    float Kerning(unsigned left, unsigned right, int pixelSize);
    // The glyph's picture; an empty one (no pixels, advance only) for spaces and on error.
    GlyphBitmap Render(unsigned glyphIndex, int pixelSize);

private:
    friend class FontLibrary;
    struct Face;

    // Null, with an error line in the log, when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    Font(std::unique_ptr<Face> face, std::string path);
    bool UseSize(int pixelSize);

    std::unique_ptr<Face> face_;
    std::string path_;
    std::string family_;
    int pixelSize_ = 0;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace Engine
