#pragma once
// The ad facade on a local ad network with quick loads, the two reporting facades, and
// a wall clock that the test moves on by itself for time spent in the background.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/AdBackend.h"
#include "engine/services/AdNetworkSimulator.h"
#include "engine/services/AdOverlay.h"
#include "engine/ui/Button.h"
#include "game/services/AdsClock.h"
#include "game/services/MAX_Manager.h"
#include "tests/game/services/ServicesFixture.h"

namespace Testing {

class AdsFixture : public ServicesFixture {
protected:
    AdsFixture() {
        Engine::AdNetworkSettings settings;
        for (Engine::AdFormat format : Engine::kAdFormats) {
            settings.For(format).loadLatencySeconds = 0.5f;
        }
        settings.countdownSeconds = 3;
        auto network = std::make_unique<Engine::AdNetworkSimulator>(settings);
        simulator = network.get();
        world().Service<Engine::AdBackend>().SetNetwork(std::move(network));
        Game::AdsClock::Set([this] { return world().time().unscaledTime + backgroundSeconds; });
        AddAppsflyer();
        StartFireBase();
    }

    // Places the facade with its settings and lets the first loads finish.
    Game::MAX_Manager* StartAds() {
        ads = Engine::GameObject::Create("ads")->AddComponent<Game::MAX_Manager>();
        ads->sdkKey = "test-sdk-key";
        ads->bannerID = "banner-unit";
        ads->interID = "inter-unit";
        ads->rewardedID = "rewarded-unit";
        ads->Init();
        StepSeconds(3);
        return ads;
    }

    // Goes to the background for `seconds` of wall time and comes back.
    void SpendInBackground(double seconds) {
        world().SetApplicationPaused(true);
        backgroundSeconds += seconds;
        world().SetApplicationPaused(false);
    }

    // Waits out the countdown of the ad on screen and closes it.
    void WatchAndClose() {
        ASSERT_NE(simulator->Overlay(), nullptr);
        StepSeconds(simulator->Settings().countdownSeconds + 0.1f);
        simulator->Overlay()->CloseButton().onClick.Raise();
        StepFrames(2);
    }

    std::vector<std::string> AttributionNames() const {
        std::vector<std::string> names;
        for (const auto& line : AttributionLines()) {
            if (line.contains("name")) names.push_back(line["name"]);
        }
        return names;
    }
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        for (const auto& event : AnalyticsEvents()) names.push_back(event["name"]);
        return names;
    }

    Engine::AdNetworkSimulator* simulator = nullptr;
    Game::MAX_Manager* ads = nullptr;
    double backgroundSeconds = 0;
};

}  // namespace Testing
