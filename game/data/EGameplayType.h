#pragma once
// The mode of the design scene: an authored level or a free design.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EGameplayType {
    Level = 0,
    FreeDesign = 1,
};

template <>
struct EnumNames<EGameplayType> {
    static constexpr std::array<std::string_view, 2> kNames{"Level", "FreeDesign"};
};

}  // namespace Game
