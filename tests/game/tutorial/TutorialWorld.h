#pragma once
// A headless world with the analytics facade started, for the guided design's parts: the
// "start_tutorial" and "complete_tutorial" positions sent so far, in order.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/LocalAnalyticsSink.h"
#include "game/services/HandleFireBase.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/support/TestWorld.h"

namespace Testing {

class TutorialWorld : public TestWorld {
protected:
    void StartAnalytics() {
        Engine::GameObject::Create("Firebase")->AddComponent<Game::HandleFireBase>();
        StepSeconds(Game::HandleFireBase::kInitializeDelaySeconds);
        StepFrames(10);
    }

    // "start Color", "complete Color", ... in the order sent.
    std::vector<std::string> TutorialEvents() const {
        std::vector<std::string> found;
        for (const auto& event :
             ReadJsonLines(dataFolder().Path() / Engine::LocalAnalyticsSink::kFileName)) {
            if (!event.contains("name")) continue;
            const std::string name = event["name"];
            if (name != "start_tutorial" && name != "complete_tutorial") continue;
            found.push_back((name == "start_tutorial" ? "start " : "complete ") +
                            event["parameters"]["position"].get<std::string>());
        }
        return found;
    }
};

}  // namespace Testing
