#pragma once
// Whether the sticker or icon pieces of a nail can be grabbed in the current step.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EAvailableState {
    True = 0,
    False = 1,
};

template <>
struct EnumNames<EAvailableState> {
    static constexpr std::array<std::string_view, 2> kNames{"True", "False"};
};

}  // namespace Game
