/*
 * Checks three kinds of singleton component. The plain one is looked up, or created on demand
 * through SafeInstance, and lives as long as its scene unless it is flagged to be kept; the hard
 * one survives scene loads without a flag; the scene one warns when it is missing and destroys
 * duplicates. Objects are added directly or by registered scenes, and tests step frames after a
 * load or a destroy before they look at the outcome. Refs are used where a test must see whether
 * an object is still alive.
 */
#include <string>
#include <vector>

#include "framework/lifecycle/HardSingleton.h"
#include "framework/lifecycle/SceneSingleton.h"
#include "framework/lifecycle/Singleton.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

class Manager : public Singleton<Manager> {
public:
    static constexpr std::string_view kFullTypeName = "Testing.Manager";
};

class Service : public HardSingleton<Service> {
public:
    static constexpr std::string_view kFullTypeName = "Testing.Service";
};

class Ads : public SceneSingleton<Ads> {
public:
    static constexpr std::string_view kFullTypeName = "Testing.Ads";
};

// Set up as a scene would: the fields are set before the manager wakes.
Manager* AddManager(const std::string& name, bool dontDestroy = false) {
    // The batch lasts until the function returns, which is after the flag has been written.
    Engine::World::LifecycleBatch batch(Engine::World::Current());
    auto* manager = Engine::GameObject::Create(name)->AddComponent<Manager>();
    manager->dontDestroy = dontDestroy;
    return manager;
}

class SingletonTest : public Testing::TestWorld {
protected:
    SingletonTest() {
        world().scenes().Register(0, "First", [](Engine::Scene&) { AddManager("first"); });
        world().scenes().Register(1, "Second", [](Engine::Scene&) { AddManager("second"); });
    }

    void Load(int buildIndex) {
        world().scenes().LoadScene(buildIndex);
        StepFrames(1);
    }
};

TEST_F(SingletonTest, SafeInstanceCreatesExactlyOneNamedObject) {
    // Instance() only looks and never creates, so it gives null until SafeInstance() has made the
    // object.
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager* made = Manager::SafeInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().Name(), "Testing.Manager (Singleton)");
    EXPECT_EQ(Manager::SafeInstance(), made);
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(Engine::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, InstanceFindsTheFirstAndLeavesLaterOnesAlone) {
    Manager* first = AddManager("first");
    Engine::Ref<Manager> second = AddManager("second");
    StepFrames(1);
    EXPECT_EQ(Manager::Instance(), first);
    // The later manager is neither destroyed nor preferred; both stay in the scene.
    EXPECT_TRUE(second);
}

TEST_F(SingletonTest, AfterItsSceneIsUnloadedTheNextScenesManagerIsFound) {
    Load(0);
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "first");
    // From here on the first manager is gone with its scene, so its pointer must not be used.
    // Instance() has to notice this and search again rather than return what it found before.
    Load(1);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->gameObject().Name(), "second");
}

TEST_F(SingletonTest, DestroyingAManagerLeavesTheOtherToBeFound) {
    Manager* first = AddManager("first");
    Manager* second = AddManager("second");
    // This lookup comes first on purpose: destroying the other manager afterwards must not disturb
    // the result already found.
    EXPECT_EQ(Manager::Instance(), first);
    Engine::Destroy(second);
    StepFrames(1);
    EXPECT_EQ(Manager::Instance(), first) << "the lookup finds the one that is left";
    Engine::Destroy(first);
    StepFrames(1);
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, KeptManagersAndHardSingletonsSurviveSceneLoads) {
    Engine::Ref<Manager> kept = AddManager("kept", true);
    Engine::Ref<Service> service = Service::SafeInstance();
    EXPECT_EQ(service->gameObject().Name(), "Testing.Service (Singleton)");
    // The loaded scene brings a manager of its own, yet the kept one must still be the answer.
    Load(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Manager::Instance(), kept.Get());
    ASSERT_TRUE(service);
    EXPECT_EQ(Service::Instance(), service.Get());
}

class SceneSingletonTest : public Testing::TestWorld {};

// A plain lookup that fails gives null without a word in the log; here it gives null and one
// warning.
TEST_F(SceneSingletonTest, AMissingServiceWarnsAndGivesNone) {
    Testing::LogCapture log;
    EXPECT_EQ(Ads::Instance(), nullptr);
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{
                  "[SINGLETON] The class Testing.Ads could not be found in the scene!"}));
}

TEST_F(SceneSingletonTest, ASecondServiceIsDestroyedWithAWarning) {
    world().scenes().Register(0, "Start", [](Engine::Scene&) {
        // The flag carries this service over into the second load, where it meets the one the
        // scene creates again.
        Engine::GameObject::Create("ads")->AddComponent<Ads>()->dontDestroyOnLoad = true;
    });
    Testing::LogCapture log;
    world().scenes().LoadScene(0);
    StepFrames(1);
    Ads* first = Ads::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(log.Warnings().empty());

    world().scenes().LoadScene(0);  // the start scene again: its service is a duplicate now
    // The second frame leaves time for the duplicate's destruction to take effect before the
    // objects are counted.
    StepFrames(2);
    EXPECT_EQ(
        log.Warnings(),
        (std::vector<std::string>{
            "[SINGLETON] There is more than one instance of class Testing.Ads in the scene!"}));
    EXPECT_EQ(Engine::FindObjectsOfType<Ads>().size(), 1u);
    EXPECT_EQ(Ads::Instance(), first);
}

}  // namespace
