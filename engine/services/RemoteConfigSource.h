#pragma once
// Where remote values come from. Values are text; the caller parses them. Defaults
// answer for keys the fetched values do not define; fetched values count only once
// activated. The default backend is local (LocalRemoteConfig).
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/ServiceCall.h"

namespace Engine {

using RemoteDefaults = std::vector<std::pair<std::string, std::string>>;

class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;

    // Answers true once the defaults are registered.
    virtual ServiceCall<bool> SetDefaults(RemoteDefaults defaults) = 0;
    // Answers whether the fetch succeeded. Values fetched less than cacheAge ago are
    // reused; a cache age of zero always asks the source.
    virtual ServiceCall<bool> Fetch(std::chrono::seconds cacheAge) = 0;
    // Makes the last fetched values the active ones; answers whether they were new.
    virtual ServiceCall<bool> Activate() = 0;
    // The active value, else the registered default, else empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace Engine
