/*
 * Opens a scalable font with FreeType and answers with metrics, kerning and glyph bitmaps in
 * pixels. The face has one current size, so these three calls select theirs through UseSize first.
 * Sizes can therefore be mixed freely from call to call, but even a measuring call changes the
 * state of the font.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace Engine {

// Each font owns its FreeType library, so fonts are independent of one another.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes first: closing the library also frees its faces, so the other order would free
    // the face twice. Either may be null when Load gave up halfway.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
// FreeType counts these lengths in 64ths of a pixel, so 416 becomes 6.5.
float FromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) {
        Log::Error("font '{}': FreeType could not start", path);
        return nullptr;
    }
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0) {
        Log::Error("font '{}': not a readable font file", path);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face->face)) {
        Log::Error("font '{}': not a scalable font", path);
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(std::move(face), path));
}

Font::Font(std::unique_ptr<Face> face, std::string path)
    : face_(std::move(face)), path_(std::move(path)) {
    if (face_->face->family_name) family_ = face_->face->family_name;
}

Font::~Font() = default;

bool Font::UseSize(int pixelSize) {
    if (pixelSize <= 0) return false;
    if (pixelSize == pixelSize_) return true;
    if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Remembered only after success, so a size that failed is tried again and not taken for the
    // current one.
    pixelSize_ = pixelSize;
    return true;
}

unsigned Font::GlyphIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(face_->face, static_cast<FT_ULong>(codepoint));
}

Font::LineMetrics Font::Metrics(int pixelSize) {
    // A size that cannot be set gives all zeros.
    if (!UseSize(pixelSize)) return {};
    const FT_Size_Metrics& m = face_->face->size->metrics;
    return {FromFixed(m.ascender), FromFixed(m.descender), FromFixed(m.height)};
}

float Font::Kerning(unsigned left, unsigned right, int pixelSize) {
    // Index 0 is what FreeType returns for a character the font lacks, so a pair containing it
    // gets no kerning.
    if (!FT_HAS_KERNING(face_->face) || left == 0 || right == 0 || !UseSize(pixelSize)) return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(face_->face, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return FromFixed(delta.x);
}

Font::GlyphBitmap Font::Render(unsigned glyphIndex, int pixelSize) {
    GlyphBitmap out;
    if (!UseSize(pixelSize)) return out;
    if (FT_Load_Glyph(face_->face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        Log::Warning("font '{}': glyph {} could not be drawn", path_, glyphIndex);
        return out;
    }
    // The slot belongs to the face and is overwritten by the next glyph loaded, so the pixels are
    // copied out below.
    const FT_GlyphSlot slot = face_->face->glyph;
    // Taken before the check for an empty bitmap, so that a space still moves the pen.
    out.advance = FromFixed(slot->advance.x);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0)
        return out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // Rows in the source are `pitch` bytes apart, which may include padding, while `coverage`
        // is packed. With width 5 and pitch 8, row 2 is copied from byte 16 to position 10.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + out.width,
                  out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return out;
}

}  // namespace Engine
