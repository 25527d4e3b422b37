/*
 * Writes a fractional number as plain decimal text by rounding it in scientific form and then
 * moving the point by the exponent.
 */
#include "game/services/FirebaseParam.h"

#include <fmt/format.h>

#include <cmath>

namespace Game {

namespace {
constexpr int kSignificantDigits = 7;
}

std::string AnalyticsText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Also catches negative zero, and guarantees a non-zero digit for the trimming below.
    if (value == 0) return "0";

    // d.dddddde±x: the value rounded to the significant digits, then laid out in
    // plain decimal without the trailing zeros.
    const std::string scientific = fmt::format("{:.{}e}", std::fabs(value), kSignificantDigits - 1);
    const std::size_t e = scientific.find('e');
    // Skips the point: 1234.5 gives "1.234500e+03", then "1234500", trimmed to "12345".
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = value < 0 ? "-" : "";
    if (exponent < 0) {
        // 0.00125 has digits "125" and exponent -3, so two zeros follow the point.
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return text;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        // Puts back trimmed zeros: 1500000 has digits "15" and needs 7.
        text += digits + std::string(integerDigits - digits.size(), '0');
    } else {
        text += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
    return text;
}

}  // namespace Game
