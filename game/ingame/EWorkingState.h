#pragma once
// Whether a nail (or a picker, or a miniature nail) is the one being worked on: idle,
// finished and locked, or selected.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EWorkingState {
    None = 0,
    Lock = 1,
    Working = 2,
};

template <>
struct EnumNames<EWorkingState> {
    static constexpr std::array<std::string_view, 3> kNames{"None", "Lock", "Working"};
};

}  // namespace Game
