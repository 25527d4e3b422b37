/*
 * Shapes attribution events and ad revenue into the same record, a name with its parameters, and
 * appends it to the log. There is no switch to turn on first, unlike the analytics sink.
 */
#include "engine/services/LocalAttributionSink.h"

namespace Engine {

void LocalAttributionSink::LogEvent(std::string_view name,
                                    const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json record;
    record["name"] = name;
    // The map hands over its keys sorted, and an empty one becomes {}.
    record["parameters"] = nlohmann::ordered_json(values);
    log_.Append(record);
}

void LocalAttributionSink::LogAdRevenue(const AdRevenue& revenue) {
    nlohmann::ordered_json parameters;
    parameters["monetization_network"] = revenue.monetizationNetwork;
    parameters["mediation_network"] = revenue.mediationNetwork;
    parameters["revenue"] = revenue.revenue;
    parameters["currency"] = revenue.currency;
    parameters["additional_parameters"] = nlohmann::ordered_json(revenue.additionalParameters);
    nlohmann::ordered_json record;
    record["name"] = kAdRevenueEvent;
    record["parameters"] = std::move(parameters);
    log_.Append(record);
}

}  // namespace Engine
