/*
 * Turns analytics calls into JSON records and hands them to the log. Events and properties
 * arriving while collection is off are dropped, not queued for later.
 */
#include "engine/services/LocalAnalyticsSink.h"

namespace Engine {

ServiceCall<DependencyStatus> LocalAnalyticsSink::CheckDependencies() {
    return ServiceCall<DependencyStatus>::Completed(
        log_.CanAppend() ? DependencyStatus::Available : DependencyStatus::UnavailableNotWritable);
}

void LocalAnalyticsSink::SetUserProperty(std::string_view name, std::string_view value) {
    if (!collecting_) return;
    nlohmann::ordered_json record;
    record["user_property"] = name;
    record["value"] = value;
    log_.Append(record);
}

void LocalAnalyticsSink::LogEvent(std::string_view name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting_) return;
    // Starts as an object so that an event without parameters records {} rather than null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Text stays a JSON string and a double a JSON number; a repeated key keeps its last
        // value.
        std::visit([&](const auto& value) { values[parameter.key] = value; }, parameter.value);
    }
    nlohmann::ordered_json record;
    record["name"] = name;
    record["parameters"] = std::move(values);
    log_.Append(record);
}

}  // namespace Engine
