#pragma once
// The local attribution backend: events and ad revenue appended to a JSON Lines file
// (attribution.jsonl in the data folder), one record a line:
//   {"time":"…","name":"af_inters_displayed","parameters":{}}
//   {"time":"…","name":"af_ad_revenue","parameters":{"monetization_network":"…",
//    "mediation_network":"…","revenue":0.0125,"currency":"USD",
//    "additional_parameters":{…}}}
#include <filesystem>

#include "engine/services/AttributionSink.h"
#include "engine/services/JsonLinesLog.h"

namespace Engine {

class LocalAttributionSink : public AttributionSink {
public:
    static constexpr const char* kFileName = "attribution.jsonl";
    // The name ad revenue is recorded under, as the attribution service reports it.
    static constexpr const char* kAdRevenueEvent = "af_ad_revenue";

    explicit LocalAttributionSink(std::filesystem::path file) : log_(std::move(file)) {}

    void LogEvent(std::string_view name, const std::map<std::string, std::string>& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    JsonLinesLog log_;
};

}  // namespace Engine
