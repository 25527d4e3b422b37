/*
 * Fills a settings object that starts out with the defaults, key by key, so whatever the file
 * leaves out keeps its default, and bad content ends in a logged warning.
 */
#include "engine/services/AdNetworkSettings.h"

#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "engine/storage/WholeFile.h"

namespace Engine {

namespace {

// An absent key leaves `into` alone. A value of the wrong type, null included, makes get throw,
// which Load catches.
template <class T>
void ReadInto(const nlohmann::json& object, const char* key, T& into) {
    if (auto found = object.find(key); found != object.end()) into = found->get<T>();
}

}  // namespace

AdNetworkSettings AdNetworkSettings::Load(const std::filesystem::path& file) {
    AdNetworkSettings settings;
    const ReadResult read = WholeFile::Read(file);
    if (read.status == ReadStatus::Missing) return settings;
    if (!read.Ok()) {
        Log::Warning("ad network settings: {}", read.error);
        return settings;
    }
    const JsonResult parsed = ParseJson(read.Text(), file.filename().string());
    // A file can parse and still hold an array or a number; the parser has no error for that,
    // hence the separate message.
    if (!parsed.Ok() || !parsed.value.is_object()) {
        Log::Warning("ad network settings: {}",
                     parsed.Ok() ? file.filename().string() + ": not an object" : parsed.error);
        return settings;
    }
    try {
        const nlohmann::json& root = parsed.value;
        ReadInto(root, "reward", settings.reward);
        ReadInto(root, "countdown_seconds", settings.countdownSeconds);
        ReadInto(root, "network_name", settings.networkName);
        for (AdFormat format : kAdFormats) {
            auto found = root.find(std::string(ToString(format)));
            if (found == root.end()) continue;
            AdFormatSettings& into = settings.For(format);
            ReadInto(*found, "fill", into.fill);
            ReadInto(*found, "load_latency_seconds", into.loadLatencySeconds);
            ReadInto(*found, "load_error_code", into.loadErrorCode);
            ReadInto(*found, "display_error_code", into.displayErrorCode);
            ReadInto(*found, "revenue", into.revenue);
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("ad network settings: {}: {}", file.filename().string(), error.what());
        // Returns fresh defaults, not `settings`, which may be half filled: with "reward" false
        // and "countdown_seconds" a string, the reward value has been read by now and is dropped
        // too.
        return AdNetworkSettings{};
    }
    return settings;
}

}  // namespace Engine
