#pragma once
// The kind of a polish.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EPaintType {
    Glossy = 0,
    Gradient = 1,
    Glitter = 2,
};

template <>
struct EnumNames<EPaintType> {
    static constexpr std::array<std::string_view, 3> kNames{"Glossy", "Gradient", "Glitter"};
};

}  // namespace Game
