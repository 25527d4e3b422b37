#pragma once
// Where analytics events go. The game's analytics facade talks only to this
// interface; the default backend is local (LocalAnalyticsSink), and an SDK can take
// its place without the game noticing.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/ServiceCall.h"

namespace Engine {

// The answer of the dependency check made before analytics starts.
enum class DependencyStatus {
    Available,
    UnavailableNotWritable,  // the backend cannot record what it is given
};

constexpr std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableNotWritable:
            return "UnavailableNotWritable";
    }
    return "?";
}

// One event parameter: text, or a number where the event calls for one.
struct AnalyticsParameter {
    std::string key;
    std::variant<std::string, double> value;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual ServiceCall<DependencyStatus> CheckDependencies() = 0;
    // Events are dropped while collection is off, which it is until switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Fire and forget: the parameters keep their order.
    virtual void LogEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Engine
