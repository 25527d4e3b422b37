/*
 * Turns game milestones and ad revenue into calls on the attribution sink that the current world's
 * ServiceBackends provides. The milestone methods pick an event name and text values and pass
 * through LogEventWithParams, while plain events and revenue go to the sink directly. No state is
 * kept here, and nothing is returned to the caller.
 */
#include "game/services/HandleAppsflyer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/ServiceBackends.h"

namespace Game {

void HandleAppsflyer::LogEventWithName(const std::string& eventName) {
    Engine::Log::Message("Appsflyer EVENT {}", eventName);
    Attribution().LogEvent(eventName, {});
}

void HandleAppsflyer::LogEventWithParams(const std::string& eventName,
                                         const std::vector<AppsflyerParams>& params) {
    std::map<std::string, std::string> values;
    // A key that occurs twice keeps its last value: {a, 1} then {a, 2} sends a = 2. The map also
    // sorts by key, so the order of params is lost.
    for (const AppsflyerParams& param : params) values.insert_or_assign(param.key, param.value);
    Attribution().LogEvent(eventName, values);
}

void HandleAppsflyer::LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue,
                                   const std::string& revenueCurrency,
                                   const std::map<std::string, std::string>& additionalParameters) {
    // The fields are filled by position, so the two network names must stay in this order.
    Attribution().LogAdRevenue({monetizationNetwork, std::string(kMediationNetwork),
                                revenueCurrency, eventRevenue, additionalParameters});
}

void HandleAppsflyer::LogTutorialCompletion(const std::string& tutorialId) {
    LogEventWithParams("af_tutorial_completion",
                       {{"af_success", "true"}, {"af_tutorial_id", tutorialId}});
}

void HandleAppsflyer::LogLevelAchieved(int level) {
    LogEventWithParams("af_level_achieved", {{"af_level", std::to_string(level)}});
}

void HandleAppsflyer::LogLevelAchievedMini(int level) {
    LogEventWithParams("af_level_achieved_mini", {{"af_level", std::to_string(level)}});
}

void HandleAppsflyer::LogAchievementUnlocked(const std::string& achievement) {
    LogEventWithParams("af_achievement_unlocked", {{"af_description", achievement}});
}

Engine::AttributionSink& HandleAppsflyer::Attribution() {
    return Engine::World::Current().Service<Engine::ServiceBackends>().Attribution();
}

}  // namespace Game
