/*
 * Looks the sticker's picture up by name on each request; reading and writing both handle the
 * shared base fields first and then add "preview".
 */
#include "game/data/StickerHomeItemSO.h"

#include "engine/render/SpriteLibrary.h"

namespace Game {

Engine::SpritePtr StickerHomeItemSO::Preview() const {
    return Engine::SpriteLibrary::Find(preview);
}

StickerHomeItemSO StickerHomeItemSO::Read(const Engine::ContentNode& node) {
    StickerHomeItemSO item;
    item.ReadBase(node);
    item.preview = node["preview"].String();
    return item;
}

ContentJson StickerHomeItemSO::ToJson() const {
    ContentJson json = ContentJson::object();
    WriteBase(json);
    json["preview"] = preview;
    return json;
}

}  // namespace Game
