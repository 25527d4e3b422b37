#pragma once
// The member name of any of the game's named enumerations, under the name the analytics
// parameters look for (FirebaseParam takes an enumeration through its ToString).
#include <string_view>

#include "game/data/EnumNames.h"

namespace Game {

template <class E>
requires requires {
    EnumNames<E>::kNames;
}
constexpr std::string_view ToString(E value) {
    return NameOf(value);
}

}  // namespace Game
