/*
 * Checks the order of component callbacks and scene signals around loading, replacing, adding and
 * unloading scenes, and how pause and quit are passed on. The fixture registers three small scenes
 * whose single object carries a Probe; probes and signal listeners write to the same log, so one
 * list shows how they interleave. Loads take effect as frames are stepped, so a test asks for a
 * load, steps, then takes the log.
 */
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Probes are created inside scene callbacks and reach the log through this pointer, so the fixture
// sets it before a scene can load.
std::vector<std::string>* gLog = nullptr;

class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}

protected:
    void Awake() override { gLog->push_back(tag_ + ".Awake"); }
    void OnEnable() override { gLog->push_back(tag_ + ".OnEnable"); }
    void Start() override { gLog->push_back(tag_ + ".Start"); }
    void OnDestroy() override { gLog->push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class SceneTest : public Testing::TestWorld {
protected:
    SceneTest() {
        gLog = &log;
        auto& scenes = world().scenes();
        for (int i = 0; i < 3; ++i) {
            // The number is both the build index used to load the scene and part of its name. It
            // is captured by value because the callback runs at load time, long after the loop.
            scenes.Register(i, "S" + std::to_string(i), [i](Scene&) {
                GameObject::Create("obj" + std::to_string(i))
                    ->AddComponent<Probe>("s" + std::to_string(i));
            });
        }
        scenes.sceneLoaded.Subscribe(
            [this](Scene* s, LoadSceneMode) { log.push_back("loaded " + s->Name()); });
        scenes.activeSceneChanged.Subscribe([this](Scene* from, Scene* to) {
            log.push_back("active " + from->Name() + ">" + to->Name());
        });
        scenes.sceneUnloaded.Subscribe(
            [this](Scene* s) { log.push_back("unloaded " + s->Name()); });
    }
    ~SceneTest() override { gLog = nullptr; }
    // Hands out the entries and leaves the log empty, so each check sees only what came since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(SceneTest, LoadedIsRaisedAfterAwakeAndEnableAndBeforeStart) {
    world().scenes().LoadScene(1);
    EXPECT_TRUE(Take().empty()) << "a load happens at the end of the frame";
    StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"unloaded Untitled", "s1.Awake", "s1.OnEnable", "active Untitled>S1",
                             "loaded S1"}));
    StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"s1.Start"}));
    EXPECT_EQ(world().scenes().GetActiveScene()->Name(), "S1");
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
    world().scenes().LoadScene(0);
    StepFrames(1);
    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Probe>("k");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    // Taken while the old scene is loaded, so that the reference can be seen to turn false once
    // its probe is destroyed.
    Ref<Probe> s0(FindObjectOfType<Probe>());
    Take();

    // The load waits for the end of the frame, so "s0" and "k", both still due their Start, get it
    // first. Only then does the old scene go.
    world().scenes().LoadScene(1);
    StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"s0.Start", "k.Start", "s0.OnDestroy", "unloaded S0", "s1.Awake",
                             "s1.OnEnable", "active S0>S1", "loaded S1"}));
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(s0);
    // The scene that holds kept objects is not counted.
    EXPECT_EQ(world().scenes().SceneCount(), 1);
    EXPECT_EQ(keeper->GetScene(), world().scenes().KeptScene());
}

TEST_F(SceneTest, AsyncAdditiveLoadCompletesAFrameLaterAndUnloads) {
    world().scenes().LoadScene(0);
    StepFrames(2);
    Take();
    auto op = world().scenes().LoadSceneAsync(2, LoadSceneMode::Additive);
    bool completed = false;
    op->completed.Subscribe([&] { completed = true; });
    StepFrames(1);
    EXPECT_FALSE(op->IsDone());
    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    // Neither "active" nor "unloaded" appears, because S0 stays loaded and active.
    EXPECT_EQ(Take(), (Lines{"s2.Awake", "s2.OnEnable", "loaded S2"}));
    EXPECT_EQ(world().scenes().SceneCount(), 2);
    EXPECT_EQ(world().scenes().GetActiveScene()->Name(), "S0")
        << "additive loads leave the active scene";

    world().scenes().UnloadSceneAsync(world().scenes().GetSceneByBuildIndex(2));
    StepFrames(2);
    // The scene finished loading in the last frame stepped, so its Start comes first in this list,
    // ahead of the unload.
    EXPECT_EQ(Take(), (Lines{"s2.Start", "s2.OnDestroy", "unloaded S2"}));
    EXPECT_EQ(world().scenes().SceneCount(), 1);
}

TEST_F(SceneTest, ApplicationNotificationsReachComponentsAndListeners) {
    struct Watcher : Component {
        std::vector<std::string>* log;
        void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { log->push_back("quit"); }
    };
    GameObject::Create("w")->AddComponent<Watcher>()->log = &log;
    world().applicationPaused.Subscribe(
        [this](bool p) { log.push_back(p ? "signal pause" : "signal resume"); });
    world().SetApplicationPaused(true);
    // Repeating the current state raises nothing: three calls give one pause and one resume, the
    // component being told before the signal's listeners.
    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    world().Quit();
    EXPECT_EQ(Take(), (Lines{"pause", "signal pause", "resume", "signal resume", "quit"}));
    EXPECT_TRUE(world().QuitRequested());
}

}  // namespace
