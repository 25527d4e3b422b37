#pragma once
// Reads a JSON Lines log back, one record a line, keeping each record's key order.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

inline std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> records;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        records.push_back(nlohmann::ordered_json::parse(line));
    }
    return records;
}

// The record's keys in their written order.
inline std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

}  // namespace Testing
