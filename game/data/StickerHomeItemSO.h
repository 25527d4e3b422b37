#pragma once
// A sticker of the catalog, which also serves as an icon: its picture.
#include <string>

#include "engine/core/ContentReader.h"
#include "engine/render/Sprite.h"
#include "game/data/ContentWrites.h"
#include "game/data/HomeItemSO.h"

namespace Game {

class StickerHomeItemSO : public HomeItemSO {
public:
    using HomeItemSO::HomeItemSO;

    // The picture, from the sprite library; none when its name names no picture.
    Engine::SpritePtr Preview() const;
    const std::string& PreviewName() const { return preview; }
    void SetPreview(const std::string& spriteName) { preview = spriteName; }

    static StickerHomeItemSO Read(const Engine::ContentNode& node);
    ContentJson ToJson() const;

private:
    std::string preview;
};

}  // namespace Game
