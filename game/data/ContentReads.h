#pragma once
// Typed reads of authored content beyond the reader's numbers and strings: members of
// enumerations by name, 2D vectors as [x, y], colours as "#rrggbb" or "#rrggbbaa", and
// lists of these. Problems are reported through the node like any other read.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ContentReader.h"
#include "engine/core/Math.h"
#include "game/data/EnumNames.h"

namespace Game {

template <class E>
E ReadEnum(const Engine::ContentNode& node) {
    const std::string name = node.String();  // reports a missing or non-string field
    if (!node.HoldsString()) return E{};
    if (const auto value = EnumFromName<E>(name)) return *value;
    node.Fail(fmt::format("\"{}\" is not one of {}", name, NameChoices<E>()));
    return E{};
}

Engine::Vector2 ReadVector2(const Engine::ContentNode& node);
Engine::Color ReadColor(const Engine::ContentNode& node);

std::vector<int> ReadIntList(const Engine::ContentNode& node);
std::vector<std::string> ReadStringList(const Engine::ContentNode& node);

template <class T, class Read>
std::vector<T> ReadList(const Engine::ContentNode& node, Read&& read) {
    std::vector<T> list;
    for (const Engine::ContentNode& element : node.Elements()) list.push_back(read(element));
    return list;
}

}  // namespace Game
