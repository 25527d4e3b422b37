/*
 * Keeps a FreeType library and one open face behind a private struct, so users of the header need
 * no FreeType includes. Measuring and drawing share that face, and each sets the pixel size first,
 * so calls with different sizes can be mixed.
 */
#include "tools/bake/LabelFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace Tools::Bake {

struct LabelFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

LabelFont::LabelFont(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library)) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(impl_->library, file.c_str(), 0, &impl_->face)) {
        // A constructor that throws never reaches the destructor, so the library must be released
        // here.
        FT_Done_FreeType(impl_->library);
        throw std::runtime_error(file.string() + ": not a font FreeType can open");
    }
}

LabelFont::~LabelFont() {
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->library);
}

int LabelFont::Measure(const std::string& text, int pixelSize) {
    FT_Set_Pixel_Sizes(impl_->face, 0, pixelSize);
    int width = 0;
    // Advances are in 1/64 pixel; the shift drops the fraction, so 655 counts as 10. Draw steps
    // the same way.
    for (unsigned char c : text)
        if (!FT_Load_Char(impl_->face, c, FT_LOAD_DEFAULT))
            width += static_cast<int>(impl_->face->glyph->advance.x >> 6);
    return width;
}

void LabelFont::Draw(Image& target, const std::string& text, int x, int y, int pixelSize,
                     uint32_t rgb) {
    FT_Set_Pixel_Sizes(impl_->face, 0, pixelSize);
    const uint8_t color[3] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                              static_cast<uint8_t>(rgb)};
    for (unsigned char c : text) {
        if (FT_Load_Char(impl_->face, c, FT_LOAD_RENDER)) continue;
        const FT_GlyphSlot g = impl_->face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row) {
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const int px = x + g->bitmap_left + static_cast<int>(col);
                // bitmap_top counts upwards from the baseline while rows count down: baseline 40
                // and top 12 put the first row at 28.
                const int py = y - g->bitmap_top + static_cast<int>(row);
                if (px < 0 || py < 0 || px >= target.Width() || py >= target.Height()) continue;
                const int cover = g->bitmap.buffer[row * g->bitmap.pitch + col];
                uint8_t* d = target.Pixel(px, py);
                // Blends by coverage and leaves the target's alpha alone: 100 under colour 200 at
                // coverage 51 becomes 120.
                for (int k = 0; k < 3; ++k)
                    d[k] = static_cast<uint8_t>((d[k] * (255 - cover) + color[k] * cover) / 255);
            }
        }
        x += static_cast<int>(g->advance.x >> 6);
    }
}

}  // namespace Tools::Bake
