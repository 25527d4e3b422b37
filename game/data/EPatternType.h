#pragma once
// What the pattern slider does: zoom the pattern (Scale) or slide it along the nail (Move).
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EPatternType {
    Scale = 0,
    Move = 1,
};

template <>
struct EnumNames<EPatternType> {
    static constexpr std::array<std::string_view, 2> kNames{"Scale", "Move"};
};

}  // namespace Game
