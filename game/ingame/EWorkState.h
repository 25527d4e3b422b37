#pragma once
// The state of one step component of a nail (polish, pattern, sticker, icons); Done is
// final.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EWorkState {
    None = 0,
    Working = 1,
    Done = 2,
};

template <>
struct EnumNames<EWorkState> {
    static constexpr std::array<std::string_view, 3> kNames{"None", "Working", "Done"};
};

}  // namespace Game
