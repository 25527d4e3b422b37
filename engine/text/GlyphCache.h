#pragma once
// Rasterised glyphs, kept in atlas textures (premultiplied white, so a quad's vertex
// colour gives the text its colour) the renderer samples directly. A glyph is drawn once
// per font and pixel size on first use and packed into a page of the atlas, shelf by
// shelf, one texel apart. When all pages are full the cache forgets everything and
// starts again; the generation counts these resets so that laid-out text knows when its
// glyphs are gone.
//
// Entries are keyed by font object: the fonts must live as long as the cache (the
// FontLibrary keeps both).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

namespace Engine {

class Font;

struct GlyphEntry {
    int page = -1;   // -1: nothing to draw (a space)
    RectInt texels;  // where the picture sits in its page
    int left = 0;    // from the pen to the picture's left edge, pixels
    int top = 0;     // from the baseline up to its top edge, pixels
    float advance = 0;
};

class GlyphCache {
public:
    static constexpr int kDefaultPageSize = 1024;
    static constexpr int kDefaultMaxPages = 4;

    explicit GlyphCache(int pageSize = kDefaultPageSize, int maxPages = kDefaultMaxPages);

    // The glyph, drawn into the atlas on first use; null when the atlas has no room left
    // (Clear and ask again).
    const GlyphEntry* Get(Font& font, unsigned glyphIndex, int pixelSize);
    void Clear();
    std::uint64_t Generation() const { return generation_; }

    int PageSize() const { return pageSize_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const TexturePtr& Page(int index) const {
        return pages_.at(static_cast<size_t>(index)).texture;
    }
    size_t GlyphCount() const { return entries_.size(); }

private:
    struct Key {
        const Font* font;
        unsigned glyph;
        int pixelSize;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Shelf {
        int y, height, x;
    };
    struct AtlasPage {
        TexturePtr texture;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };

    // A free place of the size in some page (a new page when needed); false when full.
    bool Allocate(int width, int height, int& page, RectInt& where);
    bool AllocateIn(AtlasPage& page, int width, int height, RectInt& where);

    int pageSize_;
    int maxPages_;
    std::vector<AtlasPage> pages_;
    std::unordered_map<Key, GlyphEntry, KeyHash> entries_;
    std::uint64_t generation_ = 0;
};

}  // namespace Engine
