#pragma once
// JSON numbers as the game's int and float, only where the value fits: a number
// outside their range gives nothing rather than a wrapped or infinite value.
#include <nlohmann/json.hpp>

#include <optional>

namespace Engine {

// An integer in the text (not 2.0) that fits an int.
std::optional<int> IntFromJson(const nlohmann::json& value);
// Any number in the text that fits a float.
std::optional<float> FloatFromJson(const nlohmann::json& value);

}  // namespace Engine
