/*
 * Checks that loading a scene empties the event bus after the new objects wake and before they
 * start, except for events marked as permanent. Two scenes are registered whose objects subscribe
 * either in Awake or at their start, so the two kinds show on which side of the clean-up a
 * subscription falls. LoadScene takes effect during the next frame step and the new objects start
 * in the one after, which is why the tests count frames exactly.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "framework/events/Messenger.h"
#include "framework/events/MessengerBehaviour.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;
using Game::GameEvent;

namespace {

using Calls = std::vector<std::string>;
// Components are created inside the scene callbacks and have no link to the fixture, so they reach
// its list through this pointer. It is set for the length of one test.
Calls* gCalls = nullptr;

void Record(const std::string& who, bool value) {
    gCalls->push_back(fmt::format("{} {}", who, value));
}

// Subscribes at creation time, as a component's Awake would.
class AwakeListener : public Engine::Component {
public:
    void OnShowUI(bool value) { Record(gameObject().Name(), value); }

protected:
    void Awake() override {
        Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &AwakeListener::OnShowUI});
    }
};

// Subscribes when it starts and unsubscribes when destroyed.
class StartListener : public Game::MessengerBehaviour {
public:
    void AddListener() override {
        Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &StartListener::OnShowUI});
    }
    void RemoveListener() override {
        Messenger::RemoveListener<bool>(GameEvent::ShowUI, {this, &StartListener::OnShowUI});
    }
    void OnShowUI(bool value) { Record(gameObject().Name(), value); }
};

// A target that is not a scene object, so loads and destruction leave it alive and just the bus
// decides whether its handlers stay.
struct Plain {
    void OnShowUI(bool value) { Record("plain", value); }
    void OnSlider(float) { gCalls->push_back("plain slider"); }
};

// True when the event's slot is empty: only an empty slot takes a handler of a new form.
bool SlotIsEmpty(GameEvent gameEvent) {
    // Static, so that the target outlives the call.
    static Plain probe;
    const Callback<float> other(&probe, &Plain::OnSlider);
    try {
        Messenger::AddListener(gameEvent, other);
    } catch (const HandlerTypeMismatch&) {
        return false;
    }
    // The probe was accepted, so it is taken out again to leave the slot as it was found.
    Messenger::RemoveListener(gameEvent, other);
    return true;
}

class SceneLoadCleanupTest : public Testing::TestWorld {
protected:
    SceneLoadCleanupTest() {
        gCalls = &calls;
        Messenger::RuntimeInit();
        world().scenes().Register(0, "First", [](Engine::Scene&) {
            Engine::GameObject::Create("awake")->AddComponent<AwakeListener>();
            Engine::GameObject::Create("start")->AddComponent<StartListener>();
            Engine::GameObject* kept = Engine::GameObject::Create("kept");
            kept->AddComponent<StartListener>();
            // This object outlives the next load, so if its handler falls silent, the bus was
            // emptied and the object was not merely destroyed.
            Engine::DontDestroyOnLoad(kept);
        });
        world().scenes().Register(1, "Second", [](Engine::Scene&) {
            Engine::GameObject::Create("next")->AddComponent<StartListener>();
        });
    }
    // The list goes away with the fixture, so the pointer is cleared with it.
    ~SceneLoadCleanupTest() override { gCalls = nullptr; }

    Calls Broadcast(bool value) {
        // Cleared first, so the result holds the calls of this one broadcast.
        calls.clear();
        Messenger::Broadcast(GameEvent::ShowUI, value);
        return calls;
    }

    Calls calls;
};

TEST_F(SceneLoadCleanupTest, TheLoadEmptiesTheBusBeforeTheNewSceneStarts) {
    world().scenes().LoadScene(0);
    StepFrames(1);  // the load ends this frame: the objects woke, then the bus was emptied
    EXPECT_TRUE(SlotIsEmpty(GameEvent::ShowUI));
    EXPECT_TRUE(Broadcast(true).empty());

    StepFrames(1);  // the new objects start
    // The awake object is missing: it subscribed before the bus was emptied and does not subscribe
    // again.
    EXPECT_EQ(Broadcast(true), (Calls{"start true", "kept true"}));

    world().scenes().LoadScene(1);
    StepFrames(1);
    EXPECT_TRUE(Broadcast(true).empty()) << "the kept object's subscription is dropped too";
    StepFrames(1);
    // The kept object started during the first scene and does not start again, so its dropped
    // subscription is not renewed.
    EXPECT_EQ(Broadcast(false), (Calls{"next false"}));
}

TEST_F(SceneLoadCleanupTest, AMessengerBehaviourUnsubscribesWhenDestroyed) {
    world().scenes().LoadScene(1);
    // One frame for the load and one for the object to start and subscribe.
    StepFrames(2);
    Engine::Destroy(Engine::FindObjectOfType<StartListener>());
    StepFrames(1);
    // A silent broadcast would not prove this, since the bus also skips handlers of destroyed
    // objects; the slot itself must be empty.
    EXPECT_TRUE(SlotIsEmpty(GameEvent::ShowUI));
}

TEST_F(SceneLoadCleanupTest, PermanentEventsKeepTheirHandlersThroughEveryLoadMode) {
    Plain plain;
    Messenger::AddListener<bool>(GameEvent::ShowUI, {&plain, &Plain::OnShowUI});
    Messenger::AddListener<float>(GameEvent::Slider, {&plain, &Plain::OnSlider});
    // The mark belongs to the event and not to a handler, so it covers the handler added before it
    // as well as those added later.
    Messenger::MarkAsPermanent(GameEvent::ShowUI);

    world().scenes().LoadScene(1);
    StepFrames(1);
    EXPECT_TRUE(SlotIsEmpty(GameEvent::Slider));
    EXPECT_EQ(Broadcast(true), (Calls{"plain true"}));

    Messenger::AddListener<float>(GameEvent::Slider, {&plain, &Plain::OnSlider});
    // An additive load leaves the second scene's object alive, so its handler is still expected
    // below.
    world().scenes().LoadScene(0, Engine::LoadSceneMode::Additive);
    StepFrames(1);
    EXPECT_TRUE(SlotIsEmpty(GameEvent::Slider));
    StepFrames(1);
    // The order is that of subscription: plain before any load, next after the first one, awake
    // while the second load creates its objects, then start and kept a frame later.
    EXPECT_EQ(Broadcast(true),
              (Calls{"plain true", "next true", "awake true", "start true", "kept true"}))
        << "a permanent event keeps even the subscriptions made at creation time";
}

}  // namespace
