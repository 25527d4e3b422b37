#pragma once
// The brush in use: the eraser or one of the two sizes.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EBrushType {
    Eraser = 0,
    Small = 1,
    Medium = 2,
};

template <>
struct EnumNames<EBrushType> {
    static constexpr std::array<std::string_view, 3> kNames{"Eraser", "Small", "Medium"};
};

}  // namespace Game
