/*
 * Holds a picture as premultiplied texels and derives from them, on demand, a half-size copy,
 * per-tile flags and an opacity answer. Each change goes through MarkModified, which raises
 * version_ and records the region; the half and the tiles remember the version they match and redo
 * only what RegionModifiedSince reports. Code writing through MutableRow calls MarkModified
 * afterwards, as HalfSize and ShrinkToFit do. The const queries update these caches without a
 * lock, so threads must not query one texture at the same time. ShrinkToFit stands apart and
 * builds a new, smaller texture by area averaging.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#define GLAMORIA_TEXELS_MAPPED 1
#endif

namespace Engine {

namespace {
// Raised before use, so the first texture gets id 1; atomic so that textures made on several
// threads at once get different ids.
std::atomic<std::uint64_t> lastTextureId{0};

#ifdef GLAMORIA_TEXELS_MAPPED
// From this size on texels are mapped from the system page by page: a page is given memory
// when first written, and all of it goes back when the texture does (the allocator could
// keep a freed block, and a later texture would write over all of it to zero it).
constexpr size_t kMappedBytes = size_t{256} << 10;
#endif

}  // namespace

// Returns the texels with a deleter that records how they were obtained: the mapped length, or 0
// for calloc. With 4-byte texels the limit is 65536 of them, so a 256 x 256 picture is mapped and
// a 256 x 255 one is not. Both ways give zeroed memory and throw std::bad_alloc on failure.
Texture::Texels Texture::ZeroedTexels(size_t count) {
#ifdef GLAMORIA_TEXELS_MAPPED
    if (const size_t bytes = count * sizeof(Pixel32); bytes >= kMappedBytes) {
        void* mapped =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_NOHUGEPAGE
        // Huge pages would give a whole 2 MiB for one picture of a page written.
        madvise(mapped, bytes, MADV_NOHUGEPAGE);
#endif
        return {static_cast<Pixel32*>(mapped), {bytes}};
    }
#endif
    auto* texels = static_cast<Pixel32*>(std::calloc(count, sizeof(Pixel32)));
    if (!texels) throw std::bad_alloc();
    return {texels, {0}};
}

void Texture::TexelRelease::operator()(Pixel32* texels) const {
#ifdef GLAMORIA_TEXELS_MAPPED
    // The length serves as the tag too: a mapping must go back through munmap with its full size,
    // a calloc block through free. KeepOnly reads the same value.
    if (bytes != 0) {
        munmap(texels, bytes);
        return;
    }
#endif
    std::free(texels);
}

// Sizes below 1 become 1, so there is at least one texel to clamp to. texelCount() needs both
// sides set, and members are initialised in the order the class declares them, not the order
// listed here.
Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      texels_(ZeroedTexels(texelCount())),
      id_(++lastTextureId) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(name));
}

Pixel32 Texture::GetPixel32(int x, int y) const {
    // Reads outside the picture give the nearest edge texel, whereas SetPixel32 ignores writes
    // there.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return texels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture::GetPixelBilinear(float u, float v) const {
    const auto texel = [&](int x, int y) {
        if (wrap_ == WrapMode::Repeat) {
            // C++ remainders keep the sign, hence the second step: with width 4, x = -1 gives -1,
            // then 3, the last column.
            x = ((x % width_) + width_) % width_;
            y = ((y % height_) + height_) % height_;
        }
        return GetPixel32(x, y);
    };
    const float fx = u * static_cast<float>(width_);
    const float fy = v * static_cast<float>(height_);
    if (filter_ == FilterMode::Point) {
        return StraightColor(
            texel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy))));
    }
    // Texel centres lie at half positions. With width 4 and u = 0.5, fx is 2 and cx 1.5, so texels
    // 1 and 2 weigh one half each.
    const float cx = fx - 0.5f, cy = fy - 0.5f;
    const int x0 = static_cast<int>(std::floor(cx)), y0 = static_cast<int>(std::floor(cy));
    const float wx = cx - static_cast<float>(x0), wy = cy - static_cast<float>(y0);
    float sum[4] = {0, 0, 0, 0};
    const Pixel32 t[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1),
                          texel(x0 + 1, y0 + 1)};
    const float w[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
    for (int i = 0; i < 4; ++i) {
        sum[0] += w[i] * static_cast<float>(PixelR(t[i]));
        sum[1] += w[i] * static_cast<float>(PixelG(t[i]));
        sum[2] += w[i] * static_cast<float>(PixelB(t[i]));
        sum[3] += w[i] * static_cast<float>(PixelA(t[i]));
    }
    // The sums are premultiplied, so dividing by alpha gives the straight colour, and a clear
    // neighbour does not darken it: opaque red and clear at equal weight sum to red 127.5 and
    // alpha 127.5, which is full red at alpha 0.5. Zero alpha is answered first to avoid dividing
    // by it.
    if (sum[3] <= 0) return Color::Clear();
    return {std::min(1.0f, sum[0] / sum[3]), std::min(1.0f, sum[1] / sum[3]),
            std::min(1.0f, sum[2] / sum[3]), sum[3] / 255.0f};
}

void Texture::SetPixel32(int x, int y, Pixel32 p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    texels_[static_cast<size_t>(y) * width_ + x] = p;
    MarkModified({x, y, 1, 1});
}

void Texture::Fill(const Color& c) {
    std::fill(texels_.get(), texels_.get() + texelCount(), PremultipliedPixel(c));
    MarkModified();
}

void Texture::SetPixels(std::span<const Pixel32> pixels) {
    // Checked before anything is copied, so a throw leaves the texels and the version as they
    // were.
    if (pixels.size() != texelCount()) {
        throw std::invalid_argument("Texture::SetPixels: the pixel count must be width * height");
    }
    std::copy(pixels.begin(), pixels.end(), texels_.get());
    MarkModified();
}

void Texture::MarkModified(const RectInt& region) {
    // The version rises even when the region lies wholly outside the picture; the recorded region
    // is then empty.
    ++version_;
    const RectInt inside = region.Intersect(Bounds());
    modified_ = modified_.Union(inside);
    if (historySize_ == kHistory) {
        // A full history folds its oldest entry into the next one, which keeps the later version.
        // If versions 5 and 6 merge, a reader at 5 is given both regions: more than it needs, but
        // no change is missed.
        history_[1].region = history_[1].region.Union(history_[0].region);
        std::move(history_.begin() + 1, history_.end(), history_.begin());
        --historySize_;
    }
    history_[historySize_++] = {version_, inside};
}

// Clears every texel outside the regions, which may overlap or reach past the edges; with no
// regions the whole picture is cleared. Pointers that HalfSize returned earlier are dead
// afterwards, because half_ is destroyed.
void Texture::KeepOnly(std::span<const RectInt> regions) {
    std::vector<bool> kept(texelCount(), false);
    for (const RectInt& r : regions) {
        const RectInt inside = r.Intersect(Bounds());
        for (int y = inside.y; y < inside.YMax(); ++y) {
            const size_t row = static_cast<size_t>(y) * width_;
            std::fill_n(kept.begin() + static_cast<std::ptrdiff_t>(row + inside.x), inside.width,
                        true);
        }
    }
    Pixel32* texels = texels_.get();
#ifdef GLAMORIA_TEXELS_MAPPED
    if (texels_.get_deleter().bytes != 0) {
        // Whole system pages without a kept texel are given back; they read zero after.
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE)) / sizeof(Pixel32);
        // Only full system pages are tried. With 4096-byte pages, a 300 x 300 picture has 87 of
        // them, and its last 912 texels are left to the clearing loop below.
        for (size_t start = 0; start + page <= texelCount(); start += page) {
            const auto first = kept.begin() + static_cast<std::ptrdiff_t>(start);
            if (std::find(first, first + static_cast<std::ptrdiff_t>(page), true) ==
                first + static_cast<std::ptrdiff_t>(page))
                madvise(texels + start, page * sizeof(Pixel32), MADV_DONTNEED);
        }
    }
#endif
    // Cleared texel by texel where anything is left; a texel already clear is not written,
    // so memory given back stays so.
    for (size_t i = 0; i < texelCount(); ++i) {
        if (!kept[i] && texels[i] != 0) texels[i] = 0;
    }
    // The halvings and tile flags are made again from what is left, as sparse as it.
    half_.reset();
    // With no flags left, Tiles takes its first-build path and counts again from zero.
    tiles_ = {};
    MarkModified();
}

RectInt Texture::RegionModifiedSince(std::uint64_t version) const {
    if (version >= version_) return {};
    // Merged entries stand for every version up to their own, so the union is complete.
    RectInt region;
    for (size_t i = 0; i < historySize_; ++i) {
        if (history_[i].version > version) region = region.Union(history_[i].region);
    }
    return region;
}

// The half belongs to this texture and is brought up to date by the call. A picture with an odd
// side has none, since each texel of the half stands for a full 2 x 2 block.
const Texture* Texture::HalfSize() const {
    if (width_ % 2 != 0 || height_ % 2 != 0 || width_ < 2 || height_ < 2) return nullptr;
    RectInt stale;
    if (!half_) {
        half_ = std::make_unique<Texture>(width_ / 2, height_ / 2, name_);
        stale = Bounds();
    } else {
        stale = RegionModifiedSince(halfVersion_);
    }
    // Copied on every call, even when no texel is stale, so the half is sampled the way its parent
    // is.
    half_->SetFilter(filter_);
    half_->SetWrap(wrap_);
    if (!stale.IsEmpty()) {
        // Rounded outwards so that partly touched blocks are redone: changed columns 3 and 4
        // (edges 3 and 5) give edges 1 and 3, which are columns 1 and 2 of the half.
        const RectInt region = RectInt::FromEdges(stale.x / 2, stale.y / 2, (stale.XMax() + 1) / 2,
                                                  (stale.YMax() + 1) / 2);
        const auto channel = [](Pixel32 a, Pixel32 b, Pixel32 c, Pixel32 d, int shift) {
            const std::uint32_t sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) +
                                      ((c >> shift) & 0xFF) + ((d >> shift) & 0xFF);
            // Adding 2 rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128. The mean never
            // exceeds 255, so it cannot spill into the next channel.
            return ((sum + 2) / 4) << shift;
        };
        for (int y = region.y; y < region.YMax(); ++y) {
            const Pixel32* low = Row(2 * y);
            const Pixel32* high = Row(2 * y + 1);
            Pixel32* out = half_->MutableRow(y);
            for (int x = region.x; x < region.XMax(); ++x) {
                const Pixel32 a = low[2 * x], b = low[2 * x + 1], c = high[2 * x],
                              d = high[2 * x + 1];
                const Pixel32 mean = channel(a, b, c, d, 0) | channel(a, b, c, d, 8) |
                                     channel(a, b, c, d, 16) | channel(a, b, c, d, 24);
                // Written only where it changes: the clear parts of a page that holds a
                // few pictures keep taking no memory.
                if (out[x] != mean) out[x] = mean;
            }
        }
        // Gives the half a new version of its own, so its own half and tile flags follow in turn.
        half_->MarkModified(region);
    }
    halfVersion_ = version_;
    return half_.get();
}

std::uint8_t Texture::TileFlags(int tx, int ty) const {
    // The range runs one texel past the tile, where the picture has one, because a bilinear read
    // starting in the tile's last column or row also takes the next.
    const int x0 = tx * kTile, x1 = std::min(width_, x0 + kTile + 1);
    const int y0 = ty * kTile, y1 = std::min(height_, y0 + kTile + 1);
    // The OR of all texels is zero only if each is clear, and the AND keeps alpha 255 only if each
    // is opaque, so one pass answers both.
    Pixel32 any = 0, all = ~Pixel32{0};
    for (int y = y0; y < y1; ++y) {
        const Pixel32* row = Row(y);
        for (int x = x0; x < x1; ++x) any |= row[x], all &= row[x];
    }
    return static_cast<std::uint8_t>((any == 0 ? kTileClear : 0) |
                                     (PixelA(all) == 255 ? kTileOpaque : 0));
}

const Texture::TileMap& Texture::Tiles() const {
    TileMap& map = tiles_;
    RectInt stale;
    if (map.flags.empty()) {
        map.columns = (width_ + kTile - 1) / kTile;
        map.rows = (height_ + kTile - 1) / kTile;
        map.flags.assign(static_cast<size_t>(map.columns) * map.rows, 0);
        stale = Bounds();
    } else {
        stale = RegionModifiedSince(tilesVersion_);
    }
    if (!stale.IsEmpty()) {
        // A texel counts in its own tile and in the one before it along each axis.
        const int tx0 = std::max(0, (stale.x - 1) / kTile);
        // A change at y = kTile gives (kTile - 1) / kTile = 0, so tile rows 0 and 1 are both
        // redone.
        const int ty0 = std::max(0, (stale.y - 1) / kTile);
        const int tx1 = (stale.XMax() - 1) / kTile, ty1 = (stale.YMax() - 1) / kTile;
        const auto count = [&](std::uint8_t flags, int sign) {
            if (flags & kTileClear) map.clearCount += sign;
            if (flags & kTileOpaque) map.opaqueCount += sign;
        };
        for (int ty = ty0; ty <= ty1; ++ty) {
            for (int tx = tx0; tx <= tx1; ++tx) {
                std::uint8_t& tile = map.flags[static_cast<size_t>(ty) * map.columns + tx];
                // The old flags leave the totals before the new ones enter, which keeps the counts
                // right without a recount. New tiles start at 0 and take nothing away.
                count(tile, -1);
                tile = TileFlags(tx, ty);
                count(tile, +1);
            }
        }
    }
    tilesVersion_ = version_;
    return map;
}

bool Texture::IsOpaque() const {
    // The answer holds until the version changes; then the texels are scanned again, stopping at
    // the first one that is not opaque.
    if (opaqueCheckedVersion_ != version_) {
        opaque_ = std::all_of(texels_.get(), texels_.get() + texelCount(),
                              [](Pixel32 p) { return PixelA(p) == 255; });
        opaqueCheckedVersion_ = version_;
    }
    return opaque_;
}

namespace {

// For each texel of a row `to` long, the first of the `from` texels it covers and the share
// of each one it covers, the shares adding up to 1.
struct AreaTap {
    int first = 0;
    std::vector<float> shares;
};

// For 5 texels into 2 the step is 2.5: the first tap starts at 0 with shares 0.4, 0.4, 0.2, and
// the second at 2 with 0.2, 0.4, 0.4. Texel 2 is split between them.
std::vector<AreaTap> AreaTaps(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<AreaTap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = (i + 1) * step;
        AreaTap& tap = taps[static_cast<size_t>(i)];
        tap.first = static_cast<int>(begin);
        // The test against from stops a rounding error in end from reaching past the row.
        for (int j = tap.first; j < from && j < end; ++j) {
            const double covered = std::min(end, j + 1.0) - std::max(begin, static_cast<double>(j));
            tap.shares.push_back(static_cast<float>(covered / step));
        }
    }
    return taps;
}

}  // namespace

// Keeps the proportions and never enlarges; a limit of 0 or less means none. 400 x 300 into 100 x
// 100 scales by 0.25 to 100 x 75. A picture that already fits is returned as the same object, not
// a copy, and the picture must not be null.
TexturePtr ShrinkToFit(TexturePtr picture, int maxWidth, int maxHeight) {
    const int w = picture->Width(), h = picture->Height();
    double scale = 1;
    if (maxWidth > 0) scale = std::min(scale, static_cast<double>(maxWidth) / w);
    if (maxHeight > 0) scale = std::min(scale, static_cast<double>(maxHeight) / h);
    if (scale >= 1) return picture;
    // A thin picture keeps at least one texel: 1000 x 2 at scale 0.1 would otherwise round to a
    // height of 0.
    const int outW = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int outH = std::max(1, static_cast<int>(std::lround(h * scale)));
    const std::vector<AreaTap> across = AreaTaps(w, outW), down = AreaTaps(h, outH);
    // Rows shrunk across first (four channels each), then columns down.
    std::vector<std::array<float, 4>> rows(static_cast<size_t>(outW) * h);
    for (int y = 0; y < h; ++y) {
        const Pixel32* in = picture->Row(y);
        for (int x = 0; x < outW; ++x) {
            const AreaTap& tap = across[static_cast<size_t>(x)];
            std::array<float, 4> sum{};
            for (size_t k = 0; k < tap.shares.size(); ++k) {
                const Pixel32 p = in[tap.first + static_cast<int>(k)];
                const float share = tap.shares[k];
                sum[0] += share * static_cast<float>(PixelR(p));
                sum[1] += share * static_cast<float>(PixelG(p));
                sum[2] += share * static_cast<float>(PixelB(p));
                sum[3] += share * static_cast<float>(PixelA(p));
            }
            rows[static_cast<size_t>(y) * outW + x] = sum;
        }
    }
    auto shrunk = Texture::Create(outW, outH, picture->Name());
    shrunk->SetFilter(picture->Filter());
    shrunk->SetWrap(picture->Wrap());
    const auto byte = [](float v) {
        // The shares are rounded floats and may add up to slightly over 1, so the result is held
        // within a byte.
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    for (int y = 0; y < outH; ++y) {
        const AreaTap& tap = down[static_cast<size_t>(y)];
        Pixel32* out = shrunk->MutableRow(y);
        for (int x = 0; x < outW; ++x) {
            std::array<float, 4> sum{};
            for (size_t k = 0; k < tap.shares.size(); ++k) {
                const std::array<float, 4>& p =
                    rows[static_cast<size_t>(tap.first + static_cast<int>(k)) * outW + x];
                for (int c = 0; c < 4; ++c) sum[c] += tap.shares[k] * p[c];
            }
            out[x] = PackPixel(byte(sum[0]), byte(sum[1]), byte(sum[2]), byte(sum[3]));
        }
    }
    // The rows were filled directly, so the change is recorded once, after the last of them.
    shrunk->MarkModified();
    return shrunk;
}

}  // namespace Engine
