#pragma once
// The nail's own step: paint, pattern, sticker, icons, done.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class ENailStepState {
    None = 0,
    Paint = 1,
    Pattern = 2,
    Sticker = 3,
    Icons = 4,
    Done = 5,
};

template <>
struct EnumNames<ENailStepState> {
    static constexpr std::array<std::string_view, 6> kNames{"None",    "Paint", "Pattern",
                                                            "Sticker", "Icons", "Done"};
};

}  // namespace Game
