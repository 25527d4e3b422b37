#pragma once
// A headless world with a private data folder, the ad facade's unit id settings, and
// the two service facades placed in the scene on demand.
#include <string>
#include <vector>

#include "engine/services/LocalAnalyticsSink.h"
#include "engine/services/LocalAttributionSink.h"
#include "engine/storage/DataFolder.h"
#include "game/services/FirebaseRemoteData.h"
#include "game/services/HandleAppsflyer.h"
#include "game/services/HandleFireBase.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace Testing {

class ServicesFixture : public TestWorld {
protected:
    ServicesFixture() {
        Game::FirebaseRemoteData::SetAdUnitIdSource([] {
            return Game::AdUnitIds{"open-setting", "native-setting", "mrec-setting"};
        });
    }

    Game::HandleFireBase* AddFireBase() {
        return Engine::GameObject::Create("firebase")->AddComponent<Game::HandleFireBase>();
    }
    Game::HandleAppsflyer* AddAppsflyer() {
        return Engine::GameObject::Create("appsflyer")->AddComponent<Game::HandleAppsflyer>();
    }
    // Places the analytics facade and lets its start-up run to the end.
    Game::HandleFireBase* StartFireBase() {
        Game::HandleFireBase* firebase = AddFireBase();
        StepSeconds(Game::HandleFireBase::kInitializeDelaySeconds);
        StepFrames(10);
        return firebase;
    }

    void PutRemoteConfig(const std::string& document) const {
        data.Put("remote_config.json", document);
    }

    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        return ReadJsonLines(data.Path() / Engine::LocalAnalyticsSink::kFileName);
    }
    // The analytics events only, without the user property records.
    std::vector<nlohmann::ordered_json> AnalyticsEvents() const {
        std::vector<nlohmann::ordered_json> events;
        for (auto& line : AnalyticsLines()) {
            if (line.contains("name")) events.push_back(std::move(line));
        }
        return events;
    }
    std::vector<nlohmann::ordered_json> AttributionLines() const {
        return ReadJsonLines(data.Path() / Engine::LocalAttributionSink::kFileName);
    }

    TempDataFolder data;
};

}  // namespace Testing
