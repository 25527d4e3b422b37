/*
 * Packs glyph pictures into atlas pages on demand. Get answers from the entry map or else renders
 * the glyph, finds it a place through Allocate and copies its coverage into that page's texture.
 * Allocate tries the pages in order and adds one only when none has room. Clear empties entries
 * and shelves together but keeps the textures, so entry pointers and texel rectangles handed out
 * earlier no longer hold after it.
 */
#include "engine/text/GlyphCache.h"

#include <functional>
#include <string>

#include "engine/render/Pixel.h"
#include "engine/text/Font.h"

namespace Engine {

namespace {
constexpr int kGap = 1;  // texels between glyphs, so bilinear reads never bleed

// A coverage value as a premultiplied white texel.
Pixel32 WhiteWithAlpha(std::uint8_t a) {
    // The multiplication copies the byte into all four channels: 0x80 becomes 0x80808080.
    return static_cast<Pixel32>(a) * 0x01010101u;
}
}  // namespace

size_t GlyphCache::KeyHash::operator()(const Key& k) const {
    const size_t a = std::hash<const void*>{}(k.font);
    const size_t b = (static_cast<size_t>(k.glyph) << 16) ^ static_cast<size_t>(k.pixelSize);
    return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
}

GlyphCache::GlyphCache(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {}

void GlyphCache::Clear() {
    entries_.clear();
    for (AtlasPage& page : pages_) {
        page.shelves.clear();
        page.nextShelfY = 0;
        page.texture->Fill(Color::Clear());
    }
    ++generation_;
}

bool GlyphCache::AllocateIn(AtlasPage& page, int width, int height, RectInt& where) {
    const int w = width + kGap;
    const int h = height + kGap;
    if (w > pageSize_ || h > pageSize_) return false;
    // For a shelf 20 high, h may be 15 to 20: 15 * 4 = 60 reaches 20 * 3, but 14 * 4 = 56 does
    // not.
    for (Shelf& shelf : page.shelves) {
        // A shelf takes glyphs up to its height that do not waste too much of it.
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= pageSize_) {
            where = {shelf.x, shelf.y, width, height};
            shelf.x += w;
            return true;
        }
    }
    if (page.nextShelfY + h > pageSize_) return false;
    page.shelves.push_back({page.nextShelfY, h, w});
    where = {0, page.nextShelfY, width, height};
    page.nextShelfY += h;
    return true;
}

bool GlyphCache::Allocate(int width, int height, int& page, RectInt& where) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (AllocateIn(pages_[i], width, height, where)) {
            page = static_cast<int>(i);
            return true;
        }
    }
    if (static_cast<int>(pages_.size()) >= maxPages_) return false;
    AtlasPage fresh;
    fresh.texture =
        Texture::Create(pageSize_, pageSize_, "GlyphAtlas" + std::to_string(pages_.size()));
    pages_.push_back(std::move(fresh));
    if (!AllocateIn(pages_.back(), width, height, where)) return false;
    page = static_cast<int>(pages_.size()) - 1;
    return true;
}

const GlyphEntry* GlyphCache::Get(Font& font, unsigned glyphIndex, int pixelSize) {
    const Key key{&font, glyphIndex, pixelSize};
    if (auto it = entries_.find(key); it != entries_.end()) return &it->second;

    const Font::GlyphBitmap bitmap = font.Render(glyphIndex, pixelSize);
    GlyphEntry entry;
    entry.advance = bitmap.advance;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        // Nothing is stored on failure, so the same glyph can be asked for again after Clear.
        if (!Allocate(bitmap.width, bitmap.height, entry.page, entry.texels)) return nullptr;
        Texture& texture = *pages_[static_cast<size_t>(entry.page)].texture;
        // Pages keep the bottom row first; the bitmap comes top row first.
        for (int row = 0; row < bitmap.height; ++row) {
            // In a picture 10 high, row 0 lands on texel row y + 9 and row 9 on y.
            Pixel32* out =
                texture.MutableRow(entry.texels.y + bitmap.height - 1 - row) + entry.texels.x;
            const std::uint8_t* in =
                bitmap.coverage.data() + static_cast<size_t>(row) * bitmap.width;
            for (int x = 0; x < bitmap.width; ++x) out[x] = WhiteWithAlpha(in[x]);
        }
        texture.MarkModified(entry.texels);
    }
    // Blank glyphs are stored too, with page -1. Rehashing an unordered_map does not move its
    // elements, so the pointer holds until Clear.
    return &entries_.emplace(key, entry).first->second;
}

}  // namespace Engine
