#pragma once
// Authored content written back (by the content tool) the way it is read
// (ContentReads.h): fields in declared order, enumerations by name, [x, y] vectors,
// "#rrggbbaa" colours, and floats as the shortest decimal that reads back as the same
// float (0.07, not 0.07000000029802322).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/data/EnumNames.h"

namespace Game {

using ContentJson = nlohmann::ordered_json;

ContentJson JsonFloat(float value);
ContentJson JsonVector2(Engine::Vector2 value);
ContentJson JsonColor(const Engine::Color& color);

template <class E>
ContentJson JsonEnum(E value) {
    return std::string(NameOf(value));
}

}  // namespace Game
