#pragma once
// Dates and times of the player's progress: universal time, counted in microseconds
// from the Unix epoch. The earliest date, 0001-01-01 00:00:00, stands for "long ago":
// the last-finish time of a level that no waiting time can outlast. In save files a
// date is its microsecond count; a count outside years 1 to 9999 is no date.
#include <chrono>
#include <cstdint>

#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"

namespace Game {

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

inline constexpr DateTime kEarliestDate =
    std::chrono::sys_days(std::chrono::year(1) / std::chrono::January / 1);
inline constexpr DateTime kLatestDate =
    std::chrono::sys_days(std::chrono::year(10000) / std::chrono::January / 1) -
    std::chrono::microseconds(1);

// Universal time now.
DateTime UtcNow();

}  // namespace Game

NLOHMANN_JSON_NAMESPACE_BEGIN
template <>
struct adl_serializer<Game::DateTime> {
    static void to_json(json& data, const Game::DateTime& time) {
        data = time.time_since_epoch().count();
    }
    static void from_json(const json& data, Game::DateTime& time) {
        const std::optional<std::int64_t> count = Engine::NumberFromJson<std::int64_t>(data);
        const Game::DateTime read(std::chrono::microseconds(count.value_or(0)));
        if (!count || read < Game::kEarliestDate || read > Game::kLatestDate) {
            throw std::out_of_range(
                fmt::format("{} is no date between the years 1 and 9999", data.dump()));
        }
        time = read;
    }
};
NLOHMANN_JSON_NAMESPACE_END
