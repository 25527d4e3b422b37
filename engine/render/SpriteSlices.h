#pragma once
// How a sprite covers a rectangle of any size: one piece when it is drawn whole, up to
// nine when it is 9-sliced (corners keep their size, edges stretch one way, the centre
// both ways). Sprite and UI renderers share this.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct SpritePiece {
    Rect local;     // where the piece lies, in the caller's units
    Rect uv;        // texture coordinates of the piece's corners
    Rect objectUv;  // the piece within the whole rectangle, 0..1
};

// The whole sprite stretched over `area`.
SpritePiece SimplePiece(const Sprite& sprite, const Rect& area);

// The sprite 9-sliced over `area`. unitsPerTexel converts the sprite's borders into the
// caller's units (1 / pixels per unit for world sizes, the canvas scale for UI). When the
// area is smaller than the two borders, the borders shrink in proportion. Pieces of zero
// size are left out.
std::vector<SpritePiece> SlicedPieces(const Sprite& sprite, const Rect& area, float unitsPerTexel);

}  // namespace Engine
