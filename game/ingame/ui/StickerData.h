#pragma once
// One cell of the sticker strip: a sticker of the offer and its picture.
#include "engine/render/Sprite.h"

namespace Game {

struct StickerData {
    int id = 0;  // sticker item id
    Engine::SpritePtr ingameIcon;
    int realIndex = 0;
    bool selected = false;
    bool rightItem = false;  // the level's target sticker
};

}  // namespace Game
