#pragma once
// The cell templates of the five picker strips, drawn with the baked interface and polish
// art: a polish bottle, a colour swatch, a pattern tile, a sticker tile and an icon tile,
// each with its target glow. A cell's width follows its strip; its length along the strip
// is the picker's cell size.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Game::PickerCells {

// Width of the cells (the strips' inner width), canvas units.
inline constexpr float kCellWidth = 220;

// The pictures inside a cell's body, shared by the strips' cells and the free design's
// grid slots: a polish bottle (the polish picture, the bottle's shape that clips it, the
// cap), a pattern tile and a decal tile (the picture the cell fills in).
struct Bottle {
    Engine::Image* polish = nullptr;
    Engine::SpritePtr shape;
    Engine::GameObject* cap = nullptr;
};
Bottle AddBottle(Engine::Transform& body);
Engine::Image* AddPatternTile(Engine::Transform& body);
Engine::Image* AddDecalTile(Engine::Transform& body);

Engine::Template PaintCell();
Engine::Template ColorCell();
Engine::Template PatternCell();
Engine::Template StickerCell();
Engine::Template IconCell();

}  // namespace Game::PickerCells
