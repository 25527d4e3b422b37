#pragma once
// What kind of catalog item an identifier names; identifiers are unique within a kind only.
#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

enum class EItemType {
    Pattern = 0,
    Sticker = 1,
    Paint = 2,
};

template <>
struct EnumNames<EItemType> {
    static constexpr std::array<std::string_view, 3> kNames{"Pattern", "Sticker", "Paint"};
};

}  // namespace Game
