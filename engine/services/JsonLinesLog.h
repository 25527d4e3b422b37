#pragma once
// A log file of JSON Lines, each record stamped with the UTC time it was written. Every
// record is opened, appended, flushed and closed on its own, so a crash loses at most
// the line being written.
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Engine {

class JsonLinesLog {
public:
    explicit JsonLinesLog(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }

    // Whether records can be appended: opens the file for appending (making it, and
    // its folder, when missing) without writing anything.
    bool CanAppend() const;

    // Writes {"time": ..., then the fields of `record`} as one line and closes the file. Returns
    // false when the line could not be written; the first of a run of failures is also reported as
    // a warning.
    bool Append(const nlohmann::ordered_json& record);

private:
    std::filesystem::path path_;
    bool failing_ = false;
};

}  // namespace Engine
