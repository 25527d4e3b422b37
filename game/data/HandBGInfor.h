#pragma once
// One skin colour of the hand or foot: the picture of the whole hand in that colour and
// the pictures of its separate parts (fingers, toes) in the same colour.
#include <string>
#include <vector>

#include "engine/core/ContentReader.h"
#include "engine/render/Sprite.h"

namespace Game {

class HandBGInfor {
public:
    Engine::SpritePtr Main() const;
    std::vector<Engine::SpritePtr> Items() const;
    const std::string& MainName() const { return main; }
    const std::vector<std::string>& ItemNames() const { return items; }

    static HandBGInfor Read(const Engine::ContentNode& node);

private:
    std::string main;
    std::vector<std::string> items;
};

}  // namespace Game
