/*
 * Checks the hub object that turns the engine's pause, scene and quit notifications into static
 * events that any object can subscribe to. The fixture creates the hub through the start-up
 * function and registers an empty scene to load. Savers append what they hear to one shared list,
 * so a single comparison covers which events came, how often and in what order.
 */
#include <string>
#include <vector>

#include "framework/lifecycle/LGameMaster.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

using Calls = std::vector<std::string>;

struct Saver {
    std::string name;
    Calls* calls;
    void OnGamePaused(bool paused) { calls->push_back(name + (paused ? " paused" : " resumed")); }
    void OnGameQuit() { calls->push_back(name + " quit"); }
    void OnClearData() { calls->push_back(name + " cleared"); }
    void OnSceneChanged() { calls->push_back(name + " scene changed"); }

    // Each handler is a pair of this object and a method, so the saver has to stay at the same
    // address while it is subscribed.
    void Subscribe() {
        LGameMaster::OnGamePaused.Add({this, &Saver::OnGamePaused});
        LGameMaster::OnGameQuit.Add({this, &Saver::OnGameQuit});
        LGameMaster::OnClearData.Add({this, &Saver::OnClearData});
        LGameMaster::OnSceneChanged.Add({this, &Saver::OnSceneChanged});
    }
};

class LGameMasterTest : public Testing::TestWorld {
protected:
    LGameMasterTest() {
        RuntimeInitializeOnLoad();
        world().scenes().Register(0, "Home", [](Engine::Scene&) {});
    }
    Calls calls;
};

TEST_F(LGameMasterTest, OneHubExistsFromStartUpAndSurvivesSceneLoads) {
    // The constructor has already run the start-up function; this second run must not add another
    // hub.
    RuntimeInitializeOnLoad();
    auto masters = Engine::FindObjectsOfType<LGameMaster>();
    ASSERT_EQ(masters.size(), 1u);
    EXPECT_EQ(masters[0]->gameObject().Name(), "LFramework.LGameMaster");
    world().scenes().LoadScene(0);
    StepFrames(1);
    EXPECT_EQ(Engine::FindObjectsOfType<LGameMaster>(), masters);
}

TEST_F(LGameMasterTest, EngineNotificationsBecomeTheFourEventsInSubscriptionOrder) {
    Saver first{"first", &calls}, second{"second", &calls};
    first.Subscribe();
    second.Subscribe();

    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    world().scenes().LoadScene(0);
    StepFrames(1);
    // The clearing event has no engine notification behind it: game code raises it by this call.
    LGameMaster::ClearData();
    world().Quit();
    EXPECT_EQ(calls, (Calls{"first paused", "second paused", "first resumed", "second resumed",
                            "first scene changed", "second scene changed", "first cleared",
                            "second cleared", "first quit", "second quit"}));

    calls.clear();
    // The pair is built anew here, so a handler is found by its object and method. The second
    // saver and the first saver's other handlers stay subscribed.
    LGameMaster::OnGamePaused.Remove({&first, &Saver::OnGamePaused});
    world().SetApplicationPaused(true);
    EXPECT_EQ(calls, (Calls{"second paused"}));
}

}  // namespace
