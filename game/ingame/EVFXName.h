#pragma once
// The short effects of the nail steps.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EVFXName {
    FinishStepTwinkle = 0,
    HandDownBlink = 1,
};

template <>
struct EnumNames<EVFXName> {
    static constexpr std::array<std::string_view, 2> kNames{"FinishStepTwinkle", "HandDownBlink"};
};

}  // namespace Game
