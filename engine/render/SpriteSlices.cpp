/*
 * Works out which part of a sprite's texture goes where when the sprite covers an area. SliceAxis
 * cuts each axis on its own, in local units and in texture coordinates. SlicedPieces then crosses
 * the two sets of cuts into at most nine pieces, row by row from the lower left.
 */
#include "engine/render/SpriteSlices.h"

#include <algorithm>

namespace Engine {

SpritePiece SimplePiece(const Sprite& sprite, const Rect& area) {
    return {area, sprite.UvRect(), {0, 0, 1, 1}};
}

namespace {
// The three stops of one axis: where the cuts fall in the area and in texture coordinates.
struct Axis {
    // Four values bound three segments: segment i runs from entry i to entry i + 1, and the outer
    // two are the borders.
    float pos[4];
    float uv[4];
};

Axis SliceAxis(float areaStart, float areaSize, float uvStart, float uvSize, float texels,
               float borderLow, float borderHigh, float unitsPerTexel) {
    float low = borderLow * unitsPerTexel, high = borderHigh * unitsPerTexel;
    // Borders too wide for the area shrink in proportion, so they meet and do not cross. Two
    // borders of 0.2 in an area of 0.3 are scaled by 0.75 to 0.15 each, which leaves no middle.
    if (low + high > areaSize && low + high > 0) {
        const float shrink = areaSize / (low + high);
        low *= shrink;
        high *= shrink;
    }
    Axis a;
    a.pos[0] = areaStart;
    a.pos[1] = areaStart + low;
    a.pos[2] = areaStart + areaSize - high;
    a.pos[3] = areaStart + areaSize;
    // The texture cuts use the borders before shrinking, so a squeezed border still shows all its
    // texels.
    const float uvPerTexel = uvSize / texels;
    a.uv[0] = uvStart;
    a.uv[1] = uvStart + borderLow * uvPerTexel;
    a.uv[2] = uvStart + uvSize - borderHigh * uvPerTexel;
    a.uv[3] = uvStart + uvSize;
    return a;
}
}  // namespace

std::vector<SpritePiece> SlicedPieces(const Sprite& sprite, const Rect& area, float unitsPerTexel) {
    const Rect uv = sprite.UvRect();
    const Rect& texels = sprite.TextureRect();
    const Vector4& b = sprite.Border();  // left, bottom, right, top
    const Axis ax =
        SliceAxis(area.x, area.width, uv.x, uv.width, texels.width, b.x, b.z, unitsPerTexel);
    const Axis ay =
        SliceAxis(area.y, area.height, uv.y, uv.height, texels.height, b.y, b.w, unitsPerTexel);
    std::vector<SpritePiece> pieces;
    pieces.reserve(9);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const float w = ax.pos[i + 1] - ax.pos[i], h = ay.pos[j + 1] - ay.pos[j];
            // Skips segments without extent, such as that of a missing border. In an area of zero
            // width or height the stops coincide, so this also keeps the divisions below from
            // dividing by 0.
            if (w <= 0 || h <= 0) continue;
            SpritePiece p;
            p.local = {ax.pos[i], ay.pos[j], w, h};
            p.uv = {ax.uv[i], ay.uv[j], ax.uv[i + 1] - ax.uv[i], ay.uv[j + 1] - ay.uv[j]};
            // The piece's place within the whole area, as fractions. For an area from x = -1 with
            // width 2 and side borders of 0.2, the middle column starts at 0.1 and is 0.8 wide.
            p.objectUv = {(ax.pos[i] - area.x) / area.width, (ay.pos[j] - area.y) / area.height,
                          w / area.width, h / area.height};
            pieces.push_back(p);
        }
    }
    return pieces;
}

}  // namespace Engine
