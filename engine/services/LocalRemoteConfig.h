#pragma once
// The local remote-configuration backend: a fetch reads a JSON document (by default
// remote_config.json in the data folder) whose top level maps each key to a string,
// number or boolean:
//   {"open_ad_on_off": false, "inter_ad_capping_time": 40}
// A missing, unreadable or malformed document makes the fetch fail, leaving the
// values of the last successful fetch. Numbers and booleans are kept as their JSON
// text.
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/services/RemoteConfigSource.h"

namespace Engine {

class LocalRemoteConfig : public RemoteConfigSource {
public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit LocalRemoteConfig(std::filesystem::path document) : document_(std::move(document)) {}

    const std::filesystem::path& Document() const { return document_; }

    ServiceCall<bool> SetDefaults(RemoteDefaults defaults) override;
    ServiceCall<bool> Fetch(std::chrono::seconds cacheAge) override;
    ServiceCall<bool> Activate() override;
    std::string GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    std::optional<Values> ReadDocument() const;

    std::filesystem::path document_;
    Values defaults_;
    Values fetched_;
    Values active_;
    bool fetchedIsNew_ = false;
    std::optional<std::chrono::steady_clock::time_point> lastFetch_;
};

}  // namespace Engine
