#pragma once
// The attribution facade: milestone events and ad revenue, fire and forget.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lifecycle/SceneSingleton.h"
#include "game/services/AppsflyerParams.h"

namespace Engine {
class AttributionSink;
}

namespace Game {

class HandleAppsflyer : public LFramework::SceneSingleton<HandleAppsflyer> {
public:
    static constexpr std::string_view kFullTypeName = "Game.HandleAppsflyer";
    // The mediation layer named with every revenue report: AppLovin MAX.
    static constexpr std::string_view kMediationNetwork = "applovin_max";

    void LogEventWithName(const std::string& eventName);
    void LogEventWithParams(const std::string& eventName,
                            const std::vector<AppsflyerParams>& params);
    void LogAdRevenue(const std::string& monetizationNetwork, double eventRevenue,
                      const std::string& revenueCurrency,
                      const std::map<std::string, std::string>& additionalParameters);

    // Milestones of the attribution service's own vocabulary.
    void LogTutorialCompletion(const std::string& tutorialId);
    void LogLevelAchieved(int level);
    void LogLevelAchievedMini(int level);
    void LogAchievementUnlocked(const std::string& achievement);

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    static Engine::AttributionSink& Attribution();
};

}  // namespace Game
