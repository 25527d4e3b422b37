/*
 * Stores sprite names and looks them up in the sprite library on request, so reading a skin needs
 * no sprite.
 */
#include "game/data/HandBGInfor.h"

#include "engine/render/SpriteLibrary.h"
#include "game/data/ContentReads.h"

namespace Game {

Engine::SpritePtr HandBGInfor::Main() const {
    return Engine::SpriteLibrary::Find(main);
}

std::vector<Engine::SpritePtr> HandBGInfor::Items() const {
    std::vector<Engine::SpritePtr> sprites;
    // Order and count follow the names, so sprite i belongs to ItemNames()[i].
    for (const std::string& name : items) sprites.push_back(Engine::SpriteLibrary::Find(name));
    return sprites;
}

HandBGInfor HandBGInfor::Read(const Engine::ContentNode& node) {
    HandBGInfor skin;
    skin.main = node["main"].String();
    skin.items = ReadStringList(node["items"]);
    return skin;
}

}  // namespace Game
