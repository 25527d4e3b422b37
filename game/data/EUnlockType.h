#pragma once
// How a level gift is had: on completing the level (Free) or for watching a rewarded ad (Ads).
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EUnlockType {
    Free = 0,
    Ads = 1,
};

template <>
struct EnumNames<EUnlockType> {
    static constexpr std::array<std::string_view, 2> kNames{"Free", "Ads"};
};

}  // namespace Game
