#pragma once
// What a shader kernel is made of. A shader prepares each quad once (reads its material,
// binds textures, picks the span function for the case at hand) into a KernelProgram;
// the rasteriser then calls the program's span function for runs of at most
// kSpanChunk pixels of one row, and blends what it wrote into the target. Nothing is
// looked up by name, and nothing is called virtually, per pixel.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Pixel.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material;

inline constexpr int kSpanChunk = 256;
// Rows of target pixels that one task of the rasteriser draws.
inline constexpr int kBandRows = 32;
inline constexpr int kMaxSamplers = 4;

// An affine map from a target pixel centre (px, py) = (x + 0.5, y + 0.5) to a 2D
// coordinate: u = ux * px + uy * py + u0, v = vx * px + vy * py + v0.
struct PixelMap {
    double ux = 0, uy = 0, u0 = 0;
    double vx = 0, vy = 0, v0 = 0;

    // The same coordinates multiplied by scale and then moved by offset.
    PixelMap ScaledOffset(Vector2 scale, Vector2 offset) const;
};

// One texture as a kernel reads it over one quad, with positions in 16.16 fixed point
// texel units. For bilinear filtering texel centres sit on whole numbers; for point
// filtering the whole part names the texel.
struct TextureSampler {
    const Texture* texture = nullptr;  // what it was bound to (damage tracking reads it)
    const Pixel32* texels = nullptr;   // null: unbound, reads transparent
    // Which halving of the texture the texels are (0: the texture itself): a picture drawn
    // shrunk reads the half-size picture nearest to its size (Texture::HalfSize).
    int level = 0;
    int width = 0, height = 0;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    double txx = 0, txy = 0, tx0 = 0;  // texel x at a pixel centre, as in PixelMap
    double tyx = 0, tyy = 0, ty0 = 0;
    // The texels' tile flags (Texture::Tiles), for bilinear reads: runs that read only clear
    // tiles come out transparent, alphas read from opaque tiles full, without reading
    // texels. tileKinds: the flags some tile has (0: none, tiles unused). Unused when the
    // texels were written to after binding (a camera's picture drawn before the camera
    // renders).
    const std::uint8_t* tiles = nullptr;
    std::uint8_t tileKinds = 0;
    int tileColumns = 0;
    const Texture* tilesOf = nullptr;
    std::uint64_t tilesVersion = 0;
};

// Binds a texture read at the coordinates `uv` gives (0..1 across the texture). A bilinear
// texture drawn shrunk by more than kHalvingShrink along both screen axes is read from its
// halvings, so no texel is skipped: the picture keeps its thin lines, and the reads stay on
// the fast row path.
// At most kMaxHalvings: atlas pictures lie four texels apart with their edge texels
// repeated once, so a block of the first halving never mixes two pictures, one of the
// second at most their repeated edges, and later ones would mix the pictures themselves.
inline constexpr double kHalvingShrink = 1.5;
inline constexpr int kMaxHalvings = 2;
TextureSampler BindTexture(const Texture& texture, const PixelMap& uv);
TextureSampler BindTexture(const Texture& texture, const PixelMap& uv, WrapMode wrap);

// count premultiplied texels (or their alphas) for pixels x .. x + count - 1 of row y.
void SampleSpan(const TextureSampler& s, int x, int y, int count, Pixel32* out);
void SampleAlphaSpan(const TextureSampler& s, int x, int y, int count, std::uint8_t* out);
// The texels of SampleSpan laid Over dst[0 .. count) (PixelOps::Over) as they are read.
void SampleOverSpan(const TextureSampler& s, int x, int y, int count, Pixel32* dst);
// True when the sampler's reads along a row of pixels cross rows of texels (a turned
// picture), where laying them Over the target as they are read saves a pass.
bool IsTurned(const TextureSampler& s);

// True when two samplers read the same texels at the same positions.
bool SameSampling(const TextureSampler& a, const TextureSampler& b);

// Per-thread buffers a span function may use.
struct KernelScratch {
    alignas(64) std::array<Pixel32, kSpanChunk> pixels[3];
    alignas(64) std::array<std::uint8_t, kSpanChunk> alphas[3];

    // SampleAlphaSpan, remembering recent spans: the layers of one object often read the
    // same mask over the same pixels, one after another.
    const std::uint8_t* CachedAlphaSpan(const TextureSampler& s, int x, int y, int count);

private:
    struct CachedSpan {
        TextureSampler sampler;
        int x = 0, y = -1, count = 0;
        std::array<std::uint8_t, kSpanChunk> alphas;
    };
    // One slot per row of a band and per chunk of a row, so a whole band's spans fit.
    static constexpr int kCachedChunksPerRow = 8;
    std::array<CachedSpan, kBandRows * kCachedChunksPerRow> cache_{};
};

struct KernelProgram;
// Writes the premultiplied source colours of pixels x .. x + count - 1 of row y
// (count <= kSpanChunk unless the program says it takes any length).
using SpanFunction = void (*)(const KernelProgram& program, int x, int y, int count, Pixel32* out,
                              KernelScratch& scratch);

struct KernelProgram {
    SpanFunction span = nullptr;
    std::array<TextureSampler, kMaxSamplers> samplers{};
    Pixel32 tint = 0xFFFFFFFFu;  // premultiplied
    // True when every pixel the span function writes is fully opaque, so an
    // unmasked Over draw may write straight into the target.
    bool opaque = false;
    // True when the span function uses no scratch and so takes spans of any length.
    bool anyLength = false;
    // When set, lays the span function's pixels Over the target row itself, in one pass
    // (unmasked Over draws of any length; out holds the target's pixels).
    SpanFunction over = nullptr;
    // Kernel-specific switches and numbers, set by the shader's prepare function.
    std::uint32_t options = 0;
    std::array<float, 4> values{};
    // The quad's coordinates at pixel centres (kernels that compute from them, such as
    // fills and gradients): set before the shader prepares the quad.
    PixelMap uv;
    PixelMap objectUv;
    // One colour-table row, indexed by a picture's grey level (kernels that tint).
    std::array<Pixel32, 256> palette{};
};

// What a shader prepares a quad from.
struct KernelInputs {
    const Material* material = nullptr;
    const Texture* mainTexture = nullptr;  // the sprite's texture, else the material's _MainTex
    Color color = Color::White();          // vertex colour, straight alpha
    PixelMap uv;        // pixel centre -> main texture coordinates, before the material's
                        // _MainTex scale and offset
    PixelMap objectUv;  // pixel centre -> the drawn object's own 0..1 coordinates
};

// Vertex colour times the material's tint, premultiplied.
Pixel32 CombinedTint(const KernelInputs& in);
// The draw's own picture, else the material's _MainTex (null when neither).
const Texture* MainTextureOf(const KernelInputs& in);
// Main texture coordinates with _MainTex's scale and offset applied.
PixelMap MainTextureUv(const KernelInputs& in);

}  // namespace Engine
