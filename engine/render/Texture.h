#pragma once
// A picture the renderer samples and painting writes into: premultiplied RGBA8 texels,
// a filter and a wrap mode. Rows are stored bottom row first, so texel (x, y) sits at
// texture coordinates ((x + 0.5) / width, (y + 0.5) / height) with v running upwards,
// the same way as world and screen coordinates. Writers report what they changed through
// MarkModified, which bumps the version and grows the modified region.
//
// A new texture's texels are zero without being written: large ones take their memory from
// the system untouched, so the memory of texels never written stays unused (an atlas page
// holding only the pictures in use costs about their size, not the page's).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Pixel.h"
#include "engine/render/RectInt.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    // A transparent texture. Sizes below 1 become 1.
    Texture(int width, int height, std::string name = {});
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    RectInt Bounds() const { return {0, 0, width_, height_}; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter) { filter_ = filter; }
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap) { wrap_ = wrap; }

    // All texels, bottom row first.
    std::span<const Pixel32> Pixels() const { return {texels_.get(), texelCount()}; }
    const Pixel32* Row(int y) const { return texels_.get() + static_cast<size_t>(y) * width_; }

    // Texel access; coordinates outside the texture are clamped to its edge.
    Pixel32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return StraightColor(GetPixel32(x, y)); }
    // Filtered read at texture coordinates, honouring the filter and wrap modes.
    Color GetPixelBilinear(float u, float v) const;

    // Single-texel writes mark that texel modified; writes outside are ignored.
    void SetPixel32(int x, int y, Pixel32 p);
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, PremultipliedPixel(c)); }
    void Fill(const Color& c);
    // Replaces all texels (bottom row first); the count must be width * height.
    void SetPixels(std::span<const Pixel32> pixels);

    // Bulk writers (painting) write through these and then call MarkModified.
    std::span<Pixel32> MutablePixels() { return {texels_.get(), texelCount()}; }
    Pixel32* MutableRow(int y) { return texels_.get() + static_cast<size_t>(y) * width_; }
    void MarkModified(const RectInt& region);
    void MarkModified() { MarkModified(Bounds()); }

    // Clears every texel outside the regions; the memory of the parts that hold no texel of
    // them goes back to the system (an atlas page that keeps only the pictures in use).
    void KeepOnly(std::span<const RectInt> regions);

    // Counts every modification; equal versions mean equal texels.
    std::uint64_t Version() const { return version_; }
    // The union of the regions modified since the last ClearModifiedRegion.
    const RectInt& ModifiedRegion() const { return modified_; }
    void ClearModifiedRegion() { modified_ = {}; }
    // A rectangle holding every texel modified after the given version. Readers that keep a version
    // of their own, such as the screen's damage tracking, ask this instead of clearing the region.
    RectInt RegionModifiedSince(std::uint64_t version) const;

    // Unique among all textures of the process, never reused: tells two textures apart
    // even when one takes the other's memory.
    std::uint64_t Id() const { return id_; }

    // True when every texel is fully opaque (cached per version).
    bool IsOpaque() const;

    // The picture at half the width and height, each texel the mean of a 2 x 2 block, for
    // drawing it shrunk without skipping texels. Made on first use and brought up to date
    // with the writes since (only the part they touched); none when a side is odd or 1,
    // where the halves would not line up with the texels. Not for use from several threads.
    const Texture* HalfSize() const;

    // What the tiles of kTile x kTile texels hold: a tile is clear when its texels and the
    // column and row just past it (within the texture) are all transparent, so every
    // bilinear read whose 2 x 2 block starts in the tile gives transparent black, and
    // opaque when they all have full alpha, so such reads have full alpha. Made on first
    // use and brought up to date with the writes since (only the tiles they touched). Not
    // for use from several threads.
    static constexpr int kTile = 8;
    static constexpr std::uint8_t kTileClear = 1, kTileOpaque = 2;
    struct TileMap {
        int columns = 0, rows = 0;
        int clearCount = 0, opaqueCount = 0;
        std::vector<std::uint8_t> flags;  // rows * columns, bottom row first
    };
    const TileMap& Tiles() const;

private:
    // The flags of tile (tx, ty) from its texels and the column and row past it.
    std::uint8_t TileFlags(int tx, int ty) const;
    size_t texelCount() const { return static_cast<size_t>(width_) * height_; }

    // Gives zeroed texels back the way they were taken.
    struct TexelRelease {
        size_t bytes = 0;
        void operator()(Pixel32* texels) const;
    };
    using Texels = std::unique_ptr<Pixel32[], TexelRelease>;
    // `count` zeroed texels.
    static Texels ZeroedTexels(size_t count);

    std::string name_;
    int width_;
    int height_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    Texels texels_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
    RectInt modified_;
    // The latest modifications, oldest first: the version each one made and its region.
    // When full, the oldest two merge into one, so a question about an older version
    // gets a larger answer, never a wrong one.
    struct Modification {
        std::uint64_t version;
        RectInt region;
    };
    static constexpr size_t kHistory = 16;
    std::array<Modification, kHistory> history_{};
    size_t historySize_ = 0;
    mutable std::unique_ptr<Texture> half_;
    mutable std::uint64_t halfVersion_ = 0;
    mutable TileMap tiles_;
    mutable std::uint64_t tilesVersion_ = 0;
    mutable std::uint64_t opaqueCheckedVersion_ = ~std::uint64_t{0};
    mutable bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

// The picture shrunk to fit within maxWidth x maxHeight texels, its shape kept (a bound of
// 0 leaves that side free): each texel is the mean of the area of the picture it covers,
// so nothing is skipped. A picture that fits already comes back as it is, never enlarged.
// The copy keeps the name, filter and wrap mode.
TexturePtr ShrinkToFit(TexturePtr picture, int maxWidth, int maxHeight);

}  // namespace Engine
