#pragma once
// Hand (Nail: five fingernails) or foot (ToeNail: five toenails).
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EDesignType {
    Nail = 0,
    ToeNail = 1,
};

template <>
struct EnumNames<EDesignType> {
    static constexpr std::array<std::string_view, 2> kNames{"Nail", "ToeNail"};
};

}  // namespace Game
