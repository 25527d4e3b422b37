#pragma once
// Enumerations by member name, as authored content and analytics write them. Each
// enumeration lists its names once, in value order, by specialising EnumNames:
//
//   template <> struct EnumNames<EPaintType> {
//       static constexpr std::array<std::string_view, 3> kNames{"Glossy", "Gradient", "Glitter"};
//   };
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Game {

template <class E>
struct EnumNames;

template <class E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::kNames.size() ? EnumNames<E>::kNames[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>::kNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// "Glossy, Gradient or Glitter", for messages.
template <class E>
std::string NameChoices() {
    const auto& names = EnumNames<E>::kNames;
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace Game
