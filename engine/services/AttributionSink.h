#pragma once
// Where attribution events and ad revenue go. The game's attribution facade talks
// only to this interface; the default backend is local (LocalAttributionSink).
#include <map>
#include <string>
#include <string_view>

namespace Engine {

struct AdRevenue {
    std::string monetizationNetwork;  // the network that served the ad
    std::string mediationNetwork;     // the mediation layer that chose it
    std::string currency;
    double revenue = 0;
    std::map<std::string, std::string> additionalParameters;
};

class AttributionSink {
public:
    virtual ~AttributionSink() = default;

    // Fire and forget.
    virtual void LogEvent(std::string_view name,
                          const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Engine
