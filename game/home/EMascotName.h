#pragma once
// The two mascots a player can choose between; the stored choice (DataMain::MascotID)
// is one of these and indexes the configuration's mascot list.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EMascotName {
    Red = 0,
    Blue = 1,
};

template <>
struct EnumNames<EMascotName> {
    static constexpr std::array<std::string_view, 2> kNames{"Red", "Blue"};
};

}  // namespace Game
