/*
 * Holds one analytics, one attribution and one remote config backend, filling an empty slot when
 * its accessor is first called. DataFolder::Path() is read at that moment, so a later change of
 * folder does not move a backend that already exists.
 */
#include "engine/services/ServiceBackends.h"

#include "engine/services/LocalAnalyticsSink.h"
#include "engine/services/LocalAttributionSink.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/storage/DataFolder.h"

namespace Engine {

AnalyticsSink& ServiceBackends::Analytics() {
    if (!analytics_) {
        analytics_ = std::make_unique<LocalAnalyticsSink>(DataFolder::Path() /
                                                          LocalAnalyticsSink::kFileName);
    }
    return *analytics_;
}

AttributionSink& ServiceBackends::Attribution() {
    if (!attribution_) {
        attribution_ = std::make_unique<LocalAttributionSink>(DataFolder::Path() /
                                                              LocalAttributionSink::kFileName);
    }
    return *attribution_;
}

RemoteConfigSource& ServiceBackends::RemoteConfig() {
    if (!remoteConfig_) {
        remoteConfig_ =
            std::make_unique<LocalRemoteConfig>(DataFolder::Path() / LocalRemoteConfig::kFileName);
    }
    return *remoteConfig_;
}

// Takes effect at once and destroys the earlier source, so a reference obtained from
// RemoteConfig() before this call must not be used after it.
void ServiceBackends::SetRemoteConfigFile(std::filesystem::path document) {
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(std::move(document));
}

}  // namespace Engine
