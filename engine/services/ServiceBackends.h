#pragma once
// The backends behind the outside-service facades, one set per world. Each is the
// local one, made on first use in the data folder, until something replaces it (a
// real SDK, a test double):
//
//   Engine::World::Current().Service<Engine::ServiceBackends>().Analytics().LogEvent(...);
#include <filesystem>
#include <memory>

#include "engine/services/AnalyticsSink.h"
#include "engine/services/AttributionSink.h"
#include "engine/services/RemoteConfigSource.h"

namespace Engine {

class World;

class ServiceBackends {
public:
    explicit ServiceBackends(World&) {}

    AnalyticsSink& Analytics();
    AttributionSink& Attribution();
    RemoteConfigSource& RemoteConfig();

    void SetAnalytics(std::unique_ptr<AnalyticsSink> sink) { analytics_ = std::move(sink); }
    void SetAttribution(std::unique_ptr<AttributionSink> sink) { attribution_ = std::move(sink); }
    void SetRemoteConfig(std::unique_ptr<RemoteConfigSource> source) {
        remoteConfig_ = std::move(source);
    }
    // Remote values are read from `document` instead of the data folder's.
    void SetRemoteConfigFile(std::filesystem::path document);

private:
    std::unique_ptr<AnalyticsSink> analytics_;
    std::unique_ptr<AttributionSink> attribution_;
    std::unique_ptr<RemoteConfigSource> remoteConfig_;
};

}  // namespace Engine
