#pragma once
// One cell of the icon strip. Icons are drawn from the sticker catalog, so a cell holds
// what a sticker cell holds: the id is a sticker id.
#include "game/ingame/ui/StickerData.h"

namespace Game {

struct IconData : StickerData {};

}  // namespace Game
