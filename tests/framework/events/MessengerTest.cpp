/*
 * Checks the event bus: handlers are added to an event's slot, and Broadcast calls them in the
 * order they were added. Handlers write to a shared list of strings, so one comparison shows who
 * ran, in what order and with which arguments. The first tests cover adding and removing, the next
 * ones handlers that change the bus or broadcast while a broadcast is running, and the rest
 * mismatched types, exceptions, events out of range and destroyed targets.
 */
#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/Messenger.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;
using Game::GameEvent;

namespace {

using Calls = std::vector<std::string>;

// A separate type over int, used to show that the bus tells an enum from a plain int. Second has
// the value 1 and is logged as such.
enum class Step { First, Second };

// A handler target that writes each call as "<name>:<event> <arguments>".
struct Listener {
    std::string name;
    Calls* calls;

    void OnShowUI(bool value) { calls->push_back(fmt::format("{}:ShowUI {}", name, value)); }
    void OnSlider(float value) { calls->push_back(fmt::format("{}:Slider {}", name, value)); }
    void OnSelectPattern(int id) { calls->push_back(fmt::format("{}:SelectPattern {}", name, id)); }
    void OnStep(Step step) {
        calls->push_back(fmt::format("{}:Step {}", name, static_cast<int>(step)));
    }
    void OnSelectPaint(int type, float colorID, bool right) {
        calls->push_back(fmt::format("{}:SelectPaint {} {} {}", name, type, colorID, right));
    }
};

// Builds a new callback on each call. Removal still works with it, because callbacks are matched
// by target and method and not by identity.
Callback<bool> ShowUI(Listener& l) {
    return {&l, &Listener::OnShowUI};
}
Callback<float> Slider(Listener& l) {
    return {&l, &Listener::OnSlider};
}

class MessengerTest : public Testing::TestWorld {
protected:
    Calls calls;
    Listener a{"a", &calls}, b{"b", &calls};
};

TEST_F(MessengerTest, BroadcastWithoutHandlersDoesNothing) {
    EXPECT_NO_THROW(Messenger::Broadcast(GameEvent::ShowUI, true));
    EXPECT_NO_THROW(Messenger::Broadcast(GameEvent::LevelComplete));
    // Removing from an event that has no handlers is allowed and changes nothing.
    EXPECT_NO_THROW(Messenger::RemoveListener(GameEvent::ShowUI, ShowUI(a)));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessengerTest, HandlersRunInRegistrationOrderWithTheSameArguments) {
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(a));
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(b));
    Messenger::Broadcast(GameEvent::ShowUI, true);
    EXPECT_EQ(calls, (Calls{"a:ShowUI true", "b:ShowUI true"}));

    calls.clear();
    Messenger::RemoveListener(GameEvent::ShowUI, ShowUI(a));
    Messenger::Broadcast(GameEvent::ShowUI, false);
    EXPECT_EQ(calls, (Calls{"b:ShowUI false"}));

    calls.clear();
    // The argument types are spelled out because they can't be deduced from a braced list.
    Messenger::AddListener<int, float, bool>(GameEvent::SelectPaint,
                                             {&a, &Listener::OnSelectPaint});
    Messenger::Broadcast(GameEvent::SelectPaint, 2, 0.5f, true);
    EXPECT_EQ(calls, (Calls{"a:SelectPaint 2 0.5 true"}));
}

TEST_F(MessengerTest, AHandlerAddedTwiceRunsTwiceAndOneRemoveLeavesOne) {
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(a));
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(b));
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(a));
    Messenger::Broadcast(GameEvent::ShowUI, true);
    EXPECT_EQ(calls, (Calls{"a:ShowUI true", "b:ShowUI true", "a:ShowUI true"}));

    calls.clear();
    Messenger::RemoveListener(GameEvent::ShowUI, ShowUI(a));  // the last equal entry goes
    Messenger::Broadcast(GameEvent::ShowUI, true);
    // The list was a, b, a. Removing the first equal entry would have left b, a, so the order
    // shows that the last one went.
    EXPECT_EQ(calls, (Calls{"a:ShowUI true", "b:ShowUI true"}));

    calls.clear();
    Listener stranger{"a", &calls};  // same method, another target: not equal
    Messenger::RemoveListener(GameEvent::ShowUI, ShowUI(stranger));
    // The stranger's removal left a, b in place; this freshly built callback equals the one added,
    // so just b remains.
    Messenger::RemoveListener<bool>(GameEvent::ShowUI, {&a, &Listener::OnShowUI});
    Messenger::Broadcast(GameEvent::ShowUI, true);
    EXPECT_EQ(calls, (Calls{"b:ShowUI true"}));
}

TEST_F(MessengerTest, FreeFunctionsAreHandlersEqualByFunction) {
    static int count = 0;
    // A static keeps its value between runs in one process, so a repeated run has to start from 0
    // again. It is static because the functions of a local struct can't use the test's ordinary
    // locals.
    count = 0;
    struct Counter {
        static void Count() { ++count; }
        static void Other() { count += 100; }
    };
    Messenger::AddListener(GameEvent::FillDone, Callback<>(&Counter::Count));
    Messenger::AddListener(GameEvent::FillDone, Callback<>(&Counter::Other));
    Messenger::RemoveListener(GameEvent::FillDone, Callback<>(&Counter::Other));
    Messenger::Broadcast(GameEvent::FillDone);
    // Other would have added 100, so a count of 1 shows that the right function was removed.
    EXPECT_EQ(count, 1);
}

// Removes itself when called, or adds `late` for the same event.
struct Reentrant {
    Calls* calls;
    // AddLate dereferences this, so it must be set before AddLate is registered for a broadcast;
    // the other two handlers don't use it.
    Listener* late = nullptr;
    void RemoveSelf(bool) {
        calls->push_back("remover");
        Messenger::RemoveListener<bool>(GameEvent::ShowUI, {this, &Reentrant::RemoveSelf});
    }
    void AddLate(bool) {
        calls->push_back("adder");
        Messenger::AddListener(GameEvent::ShowUI, ShowUI(*late));
    }
    void BroadcastSlider(bool) {
        calls->push_back("outer");
        Messenger::Broadcast(GameEvent::Slider, 0.25f);
    }
};

TEST_F(MessengerTest, ABroadcastRunsTheListAsItWasWhenItBegan) {
    Reentrant r{&calls, &b};
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(a));
    Messenger::AddListener<bool>(GameEvent::ShowUI, {&r, &Reentrant::RemoveSelf});
    Messenger::AddListener<bool>(GameEvent::ShowUI, {&r, &Reentrant::AddLate});
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(a));
    Messenger::Broadcast(GameEvent::ShowUI, true);
    // The remover does not make the last a be skipped, and the b that the adder registered waits
    // for the next broadcast.
    EXPECT_EQ(calls, (Calls{"a:ShowUI true", "remover", "adder", "a:ShowUI true"}));

    calls.clear();
    // The slot now holds a, adder, a, b, the remover having gone during the first pass. Taking the
    // adder out keeps the next broadcast from adding a second b.
    Messenger::RemoveListener<bool>(GameEvent::ShowUI, {&r, &Reentrant::AddLate});
    Messenger::Broadcast(GameEvent::ShowUI, false);
    EXPECT_EQ(calls, (Calls{"a:ShowUI false", "a:ShowUI false", "b:ShowUI false"}));
}

TEST_F(MessengerTest, ABroadcastFromAHandlerRunsFullyBeforeTheOuterOneGoesOn) {
    Reentrant r{&calls};
    Messenger::AddListener(GameEvent::Slider, Slider(a));
    Messenger::AddListener(GameEvent::Slider, Slider(b));
    Messenger::AddListener<bool>(GameEvent::ShowUI, {&r, &Reentrant::BroadcastSlider});
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(b));
    Messenger::Broadcast(GameEvent::ShowUI, true);
    // Both Slider handlers finish inside the first ShowUI handler, and b gets its ShowUI call
    // after that.
    EXPECT_EQ(calls, (Calls{"outer", "a:Slider 0.25", "b:Slider 0.25", "b:ShowUI true"}));
}

TEST_F(MessengerTest, ATypeMismatchThrowsAndLeavesTheOldList) {
    Messenger::AddListener(GameEvent::Slider, Slider(a));
    Messenger::AddListener<Step>(GameEvent::ChangeStep, {&a, &Listener::OnStep});
    const Callback<int> intHandler(&b, &Listener::OnSelectPattern);

    EXPECT_THROW(Messenger::AddListener(GameEvent::Slider, intHandler), HandlerTypeMismatch);
    EXPECT_THROW(Messenger::RemoveListener(GameEvent::Slider, intHandler), HandlerTypeMismatch);
    // The argument's type must match the handlers' exactly, without the usual conversions: 1 is an
    // int and 1.0 a double, and the slot holds float handlers.
    EXPECT_THROW(Messenger::Broadcast(GameEvent::Slider, 1), HandlerTypeMismatch);
    EXPECT_THROW(Messenger::Broadcast(GameEvent::Slider, 1.0), HandlerTypeMismatch);
    EXPECT_THROW(Messenger::Broadcast(GameEvent::Slider), HandlerTypeMismatch);
    // Step is stored as an int underneath but is still a different type to the bus.
    EXPECT_THROW(Messenger::Broadcast(GameEvent::ChangeStep, 1), HandlerTypeMismatch);
    EXPECT_THROW(Messenger::AddListener(GameEvent::ChangeStep, intHandler), HandlerTypeMismatch);
    EXPECT_TRUE(calls.empty()) << "no handler runs on a mismatch";

    Messenger::Broadcast(GameEvent::Slider, 0.5f);
    // Naming float converts the 2 before the types are compared, so this call matches where a bare
    // 1 did not.
    Messenger::Broadcast<float>(GameEvent::Slider, 2);
    Messenger::Broadcast(GameEvent::ChangeStep, Step::Second);
    EXPECT_EQ(calls, (Calls{"a:Slider 0.5", "a:Slider 2", "a:Step 1"}));

    try {
        Messenger::Broadcast(GameEvent::Slider, 1);
        ADD_FAILURE() << "the mismatch was not reported";
    } catch (const HandlerTypeMismatch& error) {
        // The message has to name the event, so that a mismatch can be traced to its slot.
        EXPECT_NE(std::string(error.what()).find("Slider (5)"), std::string::npos) << error.what();
    }
}

TEST_F(MessengerTest, AnEmptiedSlotTakesAnyHandlerForm) {
    Messenger::AddListener(GameEvent::Slider, Slider(a));
    Messenger::RemoveListener(GameEvent::Slider, Slider(a));
    // Removing the last handler also frees the slot from its float form, so an int handler is
    // accepted.
    Messenger::AddListener<int>(GameEvent::Slider, {&a, &Listener::OnSelectPattern});
    Messenger::Broadcast(GameEvent::Slider, 7);
    EXPECT_EQ(calls, (Calls{"a:SelectPattern 7"}));
}

// Throws on its first call and then behaves, so the same registration can be used for a failing
// and a working broadcast.
struct Thrower {
    bool armed = true;
    void OnShowUI(bool) {
        // The exchange clears the flag before the throw; clearing it afterwards would not happen,
        // and each call would fail.
        if (std::exchange(armed, false)) throw std::runtime_error("handler failed");
    }
};

TEST_F(MessengerTest, AnExceptionEndsTheBroadcastAndLeavesTheBusIntact) {
    Thrower thrower;
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(a));
    Messenger::AddListener<bool>(GameEvent::ShowUI, {&thrower, &Thrower::OnShowUI});
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(b));
    EXPECT_THROW(Messenger::Broadcast(GameEvent::ShowUI, true), std::runtime_error);
    // The exception reaches the caller and b, registered after the thrower, is not called in this
    // round.
    EXPECT_EQ(calls, (Calls{"a:ShowUI true"}));

    calls.clear();
    Messenger::Broadcast(GameEvent::ShowUI, true);
    // The second broadcast reaches b through the thrower, so the failure removed no handler and
    // left no broadcast half open.
    EXPECT_EQ(calls, (Calls{"a:ShowUI true", "b:ShowUI true"}));
}

TEST_F(MessengerTest, EventsOutsideTheListAreRejected) {
    // One value at the count and one below zero cover both ends of the range, through two
    // different entry points.
    EXPECT_THROW(Messenger::Broadcast(static_cast<GameEvent>(Game::kGameEventCount)),
                 std::out_of_range);
    EXPECT_THROW(Messenger::MarkAsPermanent(static_cast<GameEvent>(-1)), std::out_of_range);
}

// A scene component whose handler outlives it unless the bus notices.
class Forgetful : public Engine::Component {
public:
    // Awake does not use this, so it can be set after AddComponent, but it must be set before the
    // first ShowUI broadcast.
    Calls* calls = nullptr;
    void OnShowUI(bool) { calls->push_back("forgetful"); }

protected:
    void Awake() override {
        Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &Forgetful::OnShowUI});
    }
};

TEST_F(MessengerTest, HandlersOfDestroyedObjectsAreSkipped) {
    auto* forgetful = Engine::GameObject::Create("forgetful")->AddComponent<Forgetful>();
    forgetful->calls = &calls;
    Messenger::AddListener(GameEvent::ShowUI, ShowUI(a));
    Messenger::Broadcast(GameEvent::ShowUI, true);
    Engine::Destroy(&forgetful->gameObject());
    // The frame lets the destruction take effect before the next broadcast.
    StepFrames(1);
    Messenger::Broadcast(GameEvent::ShowUI, true);
    // The list spans both broadcasts: the first reached forgetful and a, the second a alone,
    // although nothing unsubscribed the destroyed component.
    EXPECT_EQ(calls, (Calls{"forgetful", "a:ShowUI true", "a:ShowUI true"}));
}

}  // namespace
