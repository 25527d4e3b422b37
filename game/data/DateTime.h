#pragma once
// Dates and times of the player's progress: universal time, counted in microseconds
// from the Unix epoch. The earliest date, 0001-01-01 00:00:00, stands for "long ago":
// the last-finish time of a level that no waiting time can outlast. In save files a
// date is its microsecond count.
#include <chrono>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Game {

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

inline constexpr DateTime kEarliestDate =
    std::chrono::sys_days(std::chrono::year(1) / std::chrono::January / 1);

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
        time = Game::DateTime(std::chrono::microseconds(data.get<std::int64_t>()));
    }
};
NLOHMANN_JSON_NAMESPACE_END
