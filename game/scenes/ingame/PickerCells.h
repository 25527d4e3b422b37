#pragma once
// The cell templates of the five picker strips, drawn with the baked interface and polish
// art: a polish bottle, a colour swatch, a pattern tile, a sticker tile and an icon tile,
// each with its target glow. A cell's width follows its strip; its length along the strip
// is the picker's cell size.
#include "engine/core/Template.h"

namespace Game::PickerCells {

// Width of the cells (the strips' inner width), canvas units.
inline constexpr float kCellWidth = 220;

Engine::Template PaintCell();
Engine::Template ColorCell();
Engine::Template PatternCell();
Engine::Template StickerCell();
Engine::Template IconCell();

}  // namespace Game::PickerCells
