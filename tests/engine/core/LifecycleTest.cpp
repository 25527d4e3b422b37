/*
 * Pins the order in which the engine calls a component's lifecycle methods and when objects really
 * go away. Recorder components append each call to a list owned by the fixture, reached through a
 * global pointer that is set while a test runs. A test changes the world, steps frames, then takes
 * the list and compares it whole, so an extra, absent or misplaced call fails. Calls made at once
 * show up before any frame is stepped; deferred ones only after it.
 */
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

std::vector<std::string>* gCalls = nullptr;

// Writes each lifecycle call as "<name>.<call>".
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}
    std::string tag;
    // Optional hooks that run after the call is logged, so whatever a hook triggers appears later
    // in the list than the call that caused it.
    std::function<void(Recorder&)> onAwake, onUpdate;

protected:
    void Awake() override {
        Log("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* call) { gCalls->push_back(tag + "." + call); }
};

class LifecycleTest : public Testing::TestWorld {
protected:
    LifecycleTest() { gCalls = &calls; }
    ~LifecycleTest() override { gCalls = nullptr; }
    // Hands over the list and leaves it empty, so every check sees only the calls made since the
    // previous take.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, RunsCallsInOrderAcrossFrames) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // On an active object Awake and OnEnable run inside AddComponent; Start waits for the next
    // frame.
    EXPECT_EQ(TakeCalls(), (Calls{"r.Awake", "r.OnEnable"}));
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"r.Start", "r.Update", "r.LateUpdate"}));
    go->SetActive(false);
    EXPECT_EQ(TakeCalls(), (Calls{"r.OnDisable"}));
    StepFrames(1);
    EXPECT_TRUE(TakeCalls().empty());
    go->SetActive(true);
    StepFrames(1);
    // Reactivation repeats OnEnable but neither Awake nor Start, which run once in a component's
    // life.
    EXPECT_EQ(TakeCalls(), (Calls{"r.OnEnable", "r.Update", "r.LateUpdate"}));
    Destroy(go);
    EXPECT_TRUE(TakeCalls().empty()) << "destroy waits for the end of the frame";
    EXPECT_TRUE(go->IsAlive());
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"r.OnDisable", "r.OnDestroy"}))
        << "a doomed object no longer updates";
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Recorder>("s");
    spawner->onUpdate = [](Recorder&) {
        // Without this guard a new child would appear in every frame and the second expected list
        // would not hold.
        if (Time::FrameCount() != 1) return;
        GameObject::Create("child")->AddComponent<Recorder>("c");
    };
    // Drops the spawner's own Awake and OnEnable.
    TakeCalls();
    StepFrames(1);
    // The child awakes in the middle of the spawner's Update, but gets no Start, Update or
    // LateUpdate in that frame. In the next frame the calls go phase by phase: c.Start comes
    // before s.Update, though the spawner is older.
    EXPECT_EQ(TakeCalls(), (Calls{"s.Start", "s.Update", "c.Awake", "c.OnEnable", "s.LateUpdate"}));
    StepFrames(1);
    EXPECT_EQ(TakeCalls(),
              (Calls{"c.Start", "s.Update", "c.Update", "s.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyInAwakeSkipsEnableStartAndUpdate) {
    Ref<GameObject> ref;
    {
        // The batch holds Awake back until the end of this scope. Without it Awake would run
        // inside AddComponent, before onAwake could be assigned, and the hook would be missed.
        World::LifecycleBatch batch(world());
        auto* go = GameObject::Create("doomed");
        ref = go;
        go->AddComponent<Recorder>()->onAwake = [](Recorder& self) { Destroy(&self.gameObject()); };
    }
    EXPECT_EQ(TakeCalls(), (Calls{"r.Awake"}));
    EXPECT_TRUE(ref) << "still there until the frame ends";
    StepFrames(2);
    // OnDisable is absent because the component was never enabled; OnDisable pairs with OnEnable,
    // OnDestroy with Awake.
    EXPECT_EQ(TakeCalls(), (Calls{"r.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, AwakeWaitsForActivationAndBatchesWaitForTheWholeTree) {
    auto* parent = GameObject::Create("parent");
    // The child itself is active, but an inactive parent is enough to hold back its Awake.
    parent->SetActive(false);
    auto* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(TakeCalls().empty());
    parent->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"r.Awake", "r.OnEnable"}));

    Template tpl{"pair", [] {
                     auto* root = GameObject::Create("root");
                     root->AddComponent<Recorder>("a");
                     auto* second = GameObject::Create("second", &root->transform());
                     second->AddComponent<Recorder>("b");
                     EXPECT_TRUE(gCalls->empty()) << "nothing awakes before the tree is built";
                     return root;
                 }};
    Instantiate(tpl, &parent->transform());
    // Within a batch each component gets Awake and OnEnable together, parent first, so a is
    // already enabled when b awakes.
    EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyWhenEnabled) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->SetEnabled(false);
    StepFrames(2);
    // Two frames pass without a Start; it stays pending and comes in the first frame after the
    // component is enabled again.
    EXPECT_EQ(TakeCalls(), (Calls{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    r->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAndLookupsFindComponents) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* r = child->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    // The search upward begins at the component's own object, so it finds the child's transform
    // and not the root's.
    EXPECT_EQ(r->GetComponentInParent<Transform>(), &child->transform());
    child->SetActive(false);
    // Lookups skip inactive objects unless true is passed.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), r);

    Ref<Recorder> ref(r);
    Ref<GameObject> childRef(child);
    // The child is inactive at this point and still has to go with its parent.
    Destroy(root);
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    TakeCalls();
    Destroy(r);
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // The clock stands at about 0.45 s here, short of the 0.5 s delay; the next step takes it to
    // about 0.55 s, past it.
    StepSeconds(0.45f);
    EXPECT_TRUE(ref);
    StepSeconds(0.1f);
    EXPECT_FALSE(ref);
}

}  // namespace
