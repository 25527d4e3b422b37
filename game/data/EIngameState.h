#pragma once
// The step the player is in while designing a nail (the argument of the step-change event).
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EIngameState {
    None = 0,
    SelectNailType = 1,
    SelectMask = 2,
    SelectNail = 3,
    Drawing = 4,
    Pattern = 5,
    Sticker = 6,
    Icon = 7,
    Finish = 8,
    Pause = 9,
};

template <>
struct EnumNames<EIngameState> {
    static constexpr std::array<std::string_view, 10> kNames{
        "None",    "SelectNailType", "SelectMask", "SelectNail", "Drawing",
        "Pattern", "Sticker",        "Icon",       "Finish",     "Pause"};
};

}  // namespace Game
