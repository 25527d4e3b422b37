/*
 * Reads a JSON number in a wide type and compares it with the target's range before narrowing.
 */
#include "engine/core/JsonNumbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

std::optional<int> IntFromJson(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    // Checked first because is_number_integer is also true for unsigned values. Read as a signed
    // 64-bit number, 18446744073709551615 would become -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < Limits::min() || number > Limits::max()) return std::nullopt;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<float> FloatFromJson(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    // Negating `<=` also rejects NaN, which fails every ordered comparison. 1e39 is above the
    // float maximum of about 3.4e38 and gives nothing.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace Engine
