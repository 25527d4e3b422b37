/*
 * Turns a quad's colour, material and coordinate map into what a pixel kernel reads. MainTextureOf
 * and MainTextureUv choose the picture and its coordinates, BindTexture turns such a pair into
 * texel steps per screen pixel, and CombinedTint gives the colour. Samplers hold bare pointers
 * into the texture, so it must outlive them.
 */
#include "engine/render/ShaderKernel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"

namespace Engine {

PixelMap PixelMap::ScaledOffset(Vector2 scale, Vector2 offset) const {
    // Scale applies to the constant term too, offset only to that: u = 0.25 with scale 2 and
    // offset 0.1 gives 0.6.
    return {ux * scale.x, uy * scale.x, u0 * scale.x + offset.x,
            vx * scale.y, vy * scale.y, v0 * scale.y + offset.y};
}

TextureSampler BindTexture(const Texture& texture, const PixelMap& uv) {
    return BindTexture(texture, uv, texture.Wrap());
}

TextureSampler BindTexture(const Texture& texture, const PixelMap& uv, WrapMode wrap) {
    TextureSampler s;
    s.texture = &texture;
    const Texture* read = &texture;
    if (texture.Filter() == FilterMode::Bilinear) {
        // Texels one screen pixel steps over, along x and along y.
        double shrink = std::min(std::hypot(uv.ux * texture.Width(), uv.vx * texture.Height()),
                                 std::hypot(uv.uy * texture.Width(), uv.vy * texture.Height()));
        // The smaller step decides, so a picture squeezed along one axis stays whole. A shrink of
        // 2 takes one halving; 7 stops at level 2 with 1.75 left.
        for (; shrink > kHalvingShrink && s.level < kMaxHalvings; shrink /= 2) {
            const Texture* half = read->HalfSize();
            if (!half) break;
            read = half;
            ++s.level;
        }
    }
    s.texels = read->Pixels().data();
    s.width = read->Width();
    s.height = read->Height();
    s.filter = read->Filter();
    s.wrap = wrap;
    if (s.filter == FilterMode::Bilinear) {
        const Texture::TileMap& tiles = read->Tiles();
        s.tileKinds = static_cast<std::uint8_t>((tiles.clearCount > 0 ? Texture::kTileClear : 0) |
                                                (tiles.opaqueCount > 0 ? Texture::kTileOpaque : 0));
        if (s.tileKinds != 0) {
            s.tiles = tiles.flags.data();
            s.tileColumns = tiles.columns;
            s.tilesOf = read;
            // Lets a later write to the texels be noticed, as the flags would then be stale.
            s.tilesVersion = read->Version();
        }
    }
    // Uses the chosen level's size: u = 0.5 on 128 bilinear texels gives 63.5, midway between
    // texels 63 and 64.
    const double w = s.width, h = s.height;
    // Bilinear positions put texel centres on whole numbers; point positions floor to the texel.
    const double centre = s.filter == FilterMode::Bilinear ? 0.5 : 0.0;
    s.txx = uv.ux * w;
    s.txy = uv.uy * w;
    s.tx0 = uv.u0 * w - centre;
    s.tyx = uv.vx * h;
    s.tyy = uv.vy * h;
    s.ty0 = uv.v0 * h - centre;
    return s;
}

Pixel32 CombinedTint(const KernelInputs& in) {
    Color c = in.color;
    if (in.material) {
        const Color t = in.material->TintColor();
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    // Alpha is multiplied in last, once, after the tint.
    return PremultipliedPixel(c);
}

const Texture* MainTextureOf(const KernelInputs& in) {
    if (in.mainTexture) return in.mainTexture;
    return in.material ? in.material->MainTexture().get() : nullptr;
}

PixelMap MainTextureUv(const KernelInputs& in) {
    if (!in.material) return in.uv;
    return in.uv.ScaledOffset(in.material->MainTextureScale(), in.material->MainTextureOffset());
}

}  // namespace Engine
