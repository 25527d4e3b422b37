// The browser's Font: stb_truetype, header-only from Debian's libstb-dev, in place of the
// desktop's FreeType (a native library with no wasm build in Debian). Metrics, advances
// and kerning are rounded to whole pixels the way FreeType's hinted sizes round them, so
// text sets out the same on both; glyph outlines are drawn unhinted.
#include <cmath>
#include <cstdint>
#include <vector>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/storage/WholeFile.h"
#include "engine/text/Font.h"

namespace Engine {

struct Font::Face {
    std::vector<std::uint8_t> file;  // stb_truetype reads the font in place
    stbtt_fontinfo info{};
    float scale = 0;  // font units to pixels at the current size
};

namespace {
// The family name (name 1) from the Windows Unicode records, which every TrueType font
// carries; its UTF-16 is kept to its ASCII characters, all a family name needs here.
std::string FamilyOf(const stbtt_fontinfo& info) {
    int length = 0;
    const char* name = stbtt_GetFontNameString(&info, &length, STBTT_PLATFORM_ID_MICROSOFT,
                                               STBTT_MS_EID_UNICODE_BMP, STBTT_MS_LANG_ENGLISH, 1);
    std::string family;
    for (int i = 0; name && i + 1 < length; i += 2) {
        if (name[i] == 0 && name[i + 1] > 0) family += name[i + 1];
    }
    return family;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    ReadResult read = WholeFile::Read(path);
    if (read.status != ReadStatus::Ok) {
        Log::Error("font '{}': not a readable font file", path);
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->file = std::move(read.bytes);
    const int offset = stbtt_GetFontOffsetForIndex(face->file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->file.data(), offset)) {
        Log::Error("font '{}': not a readable font file", path);
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(std::move(face), path));
}

Font::Font(std::unique_ptr<Face> face, std::string path)
    : face_(std::move(face)), path_(std::move(path)) {
    family_ = FamilyOf(face_->info);
}

Font::~Font() = default;

bool Font::UseSize(int pixelSize) {
    if (pixelSize <= 0) return false;
    if (pixelSize == pixelSize_) return true;
    face_->scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(pixelSize));
    pixelSize_ = pixelSize;
    return true;
}

unsigned Font::GlyphIndex(char32_t codepoint) const {
    return static_cast<unsigned>(stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)));
}

Font::LineMetrics Font::Metrics(int pixelSize) {
    if (!UseSize(pixelSize)) return {};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    const float s = face_->scale;
    return {std::ceil(static_cast<float>(ascent) * s), std::floor(static_cast<float>(descent) * s),
            std::round(static_cast<float>(ascent - descent + gap) * s)};
}

float Font::Kerning(unsigned left, unsigned right, int pixelSize) {
    // Only the font's kern table, as FreeType reads it (not the layout tables' pairs).
    if (!face_->info.kern || left == 0 || right == 0 || !UseSize(pixelSize)) return 0;
    const int units = stbtt__GetGlyphKernInfoAdvance(&face_->info, static_cast<int>(left),
                                                     static_cast<int>(right));
    return std::round(static_cast<float>(units) * face_->scale);
}

Font::GlyphBitmap Font::Render(unsigned glyphIndex, int pixelSize) {
    GlyphBitmap out;
    if (!UseSize(pixelSize)) return out;
    const int glyph = static_cast<int>(glyphIndex);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
    out.advance = std::round(static_cast<float>(advance) * face_->scale);
    int width = 0, height = 0, left = 0, top = 0;
    unsigned char* bitmap =
        stbtt_GetGlyphBitmap(&face_->info, 0, face_->scale, glyph, &width, &height, &left, &top);
    if (!bitmap) return out;
    if (width > 0 && height > 0) {
        out.width = width;
        out.height = height;
        out.left = left;
        out.top = -top;  // stb counts from the baseline down to the picture's top
        out.coverage.assign(bitmap, bitmap + static_cast<std::ptrdiff_t>(width) * height);
    }
    stbtt_FreeBitmap(bitmap, nullptr);
    return out;
}

}  // namespace Engine
