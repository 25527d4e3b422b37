#pragma once
// Colour tables: pictures whose bands of rows each hold one polish colour, counted from
// the top (solid tables: one colour across; gradient tables: a ramp from left to right).
// A colour number c in 0..1 picks the row floor(c * height) from the top, clamped into
// the table; a grey level 0..255 picks the column from left to right.
#include <array>

#include "engine/render/Pixel.h"
#include "engine/render/Texture.h"

namespace Engine {

// Texel row (bottom row first, as the texture stores it) that colour number c picks.
int ColorTableRow(const Texture& table, float colorID);
// Column that grey level g (0..255) picks.
int ColorTableColumn(const Texture& table, std::uint32_t grey);
// The row of colour number c, indexed by grey level.
void FillColorTablePalette(const Texture& table, float colorID, std::array<Pixel32, 256>& palette);

}  // namespace Engine
