#pragma once
// JSON numbers as the game's integers and floats, only where the value fits: a number
// outside the type's range gives nothing rather than a wrapped or infinite value, and
// an integer type takes only integers (not 2.0).
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace Engine {

// Why `value` is no T, or nothing when it is one.
template <class T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)std::string
    NumberProblem(const nlohmann::json& value) {
    using Limits = std::numeric_limits<T>;
    if (!value.is_number()) return fmt::format("expected a number, found {}", value.type_name());
    if constexpr (std::is_floating_point_v<T>) {
        const auto number = value.get<double>();
        if (!std::isfinite(number)) return fmt::format("{} is not a finite number", number);
        if (std::abs(number) > static_cast<double>(Limits::max()))
            return fmt::format("{} is out of range", number);
        return {};
    } else {
        if (value.is_number_float())
            return fmt::format("{} is not an integer", value.get<double>());
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(Limits::max()))
                return fmt::format("{} is out of range", number);
            return {};
        }
        const auto number = value.get<std::int64_t>();
        const bool fits = std::is_signed_v<T>
                              ? number >= static_cast<std::int64_t>(Limits::min()) &&
                                    number <= static_cast<std::int64_t>(Limits::max())
                              : number >= 0 && static_cast<std::uint64_t>(number) <=
                                                   static_cast<std::uint64_t>(Limits::max());
        if (!fits) return fmt::format("{} is out of range", number);
        return {};
    }
}

template <class T>
std::optional<T> NumberFromJson(const nlohmann::json& value) {
    if (!NumberProblem<T>(value).empty()) return std::nullopt;
    return value.get<T>();
}

inline std::optional<int> IntFromJson(const nlohmann::json& value) {
    return NumberFromJson<int>(value);
}
inline std::optional<float> FloatFromJson(const nlohmann::json& value) {
    return NumberFromJson<float>(value);
}

}  // namespace Engine
