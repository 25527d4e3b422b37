/*
 * Serves configuration values from a local JSON document in two steps: Fetch reads it into a
 * waiting set, and Activate makes that set the one GetValue looks in first, ahead of the defaults.
 * Until Activate runs, fetched values stay invisible to readers. Each call finishes its work
 * before returning, so its ServiceCall is already completed.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "engine/storage/WholeFile.h"

namespace Engine {

ServiceCall<bool> LocalRemoteConfig::SetDefaults(RemoteDefaults defaults) {
    defaults_.clear();
    for (auto& [key, value] : defaults)
        defaults_.insert_or_assign(std::move(key), std::move(value));
    return ServiceCall<bool>::Completed(true);
}

ServiceCall<bool> LocalRemoteConfig::Fetch(std::chrono::seconds cacheAge) {
    const auto now = std::chrono::steady_clock::now();
    // With a cacheAge of 3600 s, a call 600 s after a successful fetch succeeds without reading
    // the file. Failed reads leave lastFetch_ alone, so the next call tries again.
    if (lastFetch_ && now - *lastFetch_ < cacheAge) return ServiceCall<bool>::Completed(true);

    std::optional<Values> values = ReadDocument();
    if (!values) return ServiceCall<bool>::Completed(false);
    fetched_ = std::move(*values);
    fetchedIsNew_ = true;
    lastFetch_ = now;
    return ServiceCall<bool>::Completed(true);
}

ServiceCall<bool> LocalRemoteConfig::Activate() {
    const bool activated = fetchedIsNew_;
    // Replaces the whole set, so a key missing from the new document falls back to its default. A
    // second call without a new fetch answers false.
    if (activated) active_ = fetched_;
    fetchedIsNew_ = false;
    return ServiceCall<bool>::Completed(activated);
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    if (auto found = active_.find(key); found != active_.end()) return found->second;
    if (auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return {};
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ReadDocument() const {
    const std::string name = document_.string();
    const ReadResult file = WholeFile::Read(document_);
    if (file.status == ReadStatus::Missing) {
        Log::Message("{}: no remote values to fetch", name);
        return std::nullopt;
    }
    if (!file.Ok()) {
        Log::Warning("{}", file.error);
        return std::nullopt;
    }
    const JsonResult parsed = ParseJson(file.Text(), name);
    if (!parsed.Ok()) {
        Log::Warning("{}", parsed.error);
        return std::nullopt;
    }
    const nlohmann::json& document = parsed.value;
    if (!document.is_object()) {
        Log::Warning("{}: not a JSON object", name);
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // The JSON text is kept: 40 becomes "40" and false becomes "false".
            values.emplace(key, value.dump());
        } else {
            Log::Warning("{}: {}: not a string, number or boolean", name, key);
            // One unusable value, such as null or a list, rejects the whole document, so a fetch
            // never applies part of it.
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace Engine
