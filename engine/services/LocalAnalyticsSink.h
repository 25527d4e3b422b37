#pragma once
// The local analytics backend: events and user properties appended to a JSON Lines
// file (analytics.jsonl in the data folder), one record a line:
//   {"time":"…","name":"select_nail","parameters":{"level":"3","zt_id":"1"}}
//   {"time":"…","user_property":"sign_up_method","value":"Google"}
// Its dependency check fails when the file cannot be written.
#include <filesystem>

#include "engine/services/AnalyticsSink.h"
#include "engine/services/JsonLinesLog.h"

namespace Engine {

class LocalAnalyticsSink : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit LocalAnalyticsSink(std::filesystem::path file) : log_(std::move(file)) {}

    ServiceCall<DependencyStatus> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;

private:
    JsonLinesLog log_;
    bool collecting_ = false;
};

}  // namespace Engine
