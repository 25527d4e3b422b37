#pragma once
// A mascot the player can choose: its number, the name the player sees, and the skin
// its animation shows.
#include <string>

#include "engine/core/ContentReader.h"

namespace Game {

class MascotInfor {
public:
    MascotInfor() = default;
    MascotInfor(int id, std::string mascotName, std::string animName)
        : id(id), mascotName(std::move(mascotName)), animName(std::move(animName)) {}

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    const std::string& MascotName() const { return mascotName; }
    void SetMascotName(std::string value) { mascotName = std::move(value); }
    const std::string& AnimName() const { return animName; }
    void SetAnimName(std::string value) { animName = std::move(value); }

    static MascotInfor Read(const Engine::ContentNode& node);

private:
    int id = 0;
    std::string mascotName;
    std::string animName;
};

}  // namespace Game
