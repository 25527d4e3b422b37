#include "engine/services/JsonLinesLog.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// ISO 8601 in UTC with milliseconds: 2024-05-01T09:30:00.250Z.
std::string UtcNow() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto seconds = time_point_cast<std::chrono::seconds>(now);
    const auto millis = (now - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(system_clock::to_time_t(seconds)),
                       millis);
}

std::ofstream OpenForAppend(const std::filesystem::path& path) {
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot open
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    return std::ofstream(path, std::ios::binary | std::ios::app);
}

}  // namespace

bool JsonLinesLog::CanAppend() const {
    return OpenForAppend(path_).is_open();
}

bool JsonLinesLog::Append(const nlohmann::ordered_json& record) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    for (const auto& [key, value] : record.items()) line[key] = value;
    // Text that is not UTF-8 is replaced rather than losing the line.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    std::ofstream file = OpenForAppend(path_);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();  // flushes; a file that never opened fails here too
    const bool written = !file.fail();
    if (!written && !failing_) Log::Warning("cannot append to {}", path_.string());
    failing_ = !written;
    return written;
}

}  // namespace Engine
