/*
 * Drives a state machine through label changes and updates, with states given as up to three
 * actions, as a state object, or as another machine with an entry label. The states append words
 * to one list held by the fixture, and the tests compare the whole list, so a missing, extra or
 * misplaced call fails. Machines are locals of a test body and their actions capture the fixture,
 * which outlives them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/states/StateMachine.h"

using namespace LFramework;

namespace {

using Calls = std::vector<std::string>;

enum class Phase { A, B, C };

class StateMachineTest : public ::testing::Test {
public:
    void OnChanged() { calls.push_back("changed"); }

protected:
    // Adds a state whose actions write "<name>.start", "<name>.update", "<name>.stop".
    void AddLogged(StateMachine<Phase>& machine, Phase label, const std::string& name) {
        // The name is captured by value: callers pass literals, so the string behind the reference
        // is gone once this call returns, long before an action runs.
        machine.AddState(
            label, [this, name] { calls.push_back(name + ".start"); },
            [this, name] { calls.push_back(name + ".update"); },
            [this, name] { calls.push_back(name + ".stop"); });
    }

    Calls calls;
};

TEST_F(StateMachineTest, ChangesRunStopThenStartThenTheChangeEvent) {
    StateMachine<Phase> machine;
    AddLogged(machine, Phase::A, "a");
    AddLogged(machine, Phase::B, "b");
    AddLogged(machine, Phase::C, "c");
    machine.OnStateChanged.Add({this, &StateMachineTest::OnChanged});

    machine.SetCurrentState(Phase::A);
    // Reading the previous state needs only a current one: after the first change it gives A, not
    // an error.
    EXPECT_EQ(machine.PreviousState(), Phase::A) << "with no previous state, the current one";
    machine.SetCurrentState(Phase::B);
    machine.Update();
    machine.SetCurrentState(Phase::C);
    // The first change has no state to stop, so the list opens with a start. Update adds one word,
    // from B alone, as B is current at that moment.
    EXPECT_EQ(calls, (Calls{"a.start", "changed", "a.stop", "b.start", "changed", "b.update",
                            "b.stop", "c.start", "changed"}));
    EXPECT_EQ(machine.CurrentState(), Phase::C);
    EXPECT_EQ(machine.PreviousState(), Phase::B);
    // An enum label is printed as its number, and C is the third member, counted from 0.
    EXPECT_EQ(machine.ToString(), "2");

    calls.clear();
    // Setting the current label again is not skipped; it runs the full stop, start and event
    // sequence.
    machine.SetCurrentState(Phase::C);
    EXPECT_EQ(calls, (Calls{"c.stop", "c.start", "changed"})) << "re-entering the current state";
}

TEST_F(StateMachineTest, AStateAddedAgainKeepsTheSecondDefinitionAndActionsMayBeNone) {
    StateMachine<std::string> machine;
    machine.AddState("idle", [this] { calls.push_back("first"); });
    machine.AddState("idle", [this] { calls.push_back("second"); });
    // A state without actions can be entered and updated like another; it adds nothing to the
    // list, which therefore holds only "second".
    machine.AddState("quiet");
    machine.SetCurrentState("idle");
    machine.SetCurrentState("quiet");
    machine.Update();
    EXPECT_EQ(calls, (Calls{"second"}));
    EXPECT_EQ(machine.StateDictionary().size(), 2u);
    EXPECT_EQ(machine.ToString(), "quiet");
}

TEST_F(StateMachineTest, UnknownLabelsAndEarlyReadsAreProgrammingErrors) {
    StateMachine<Phase> machine;
    EXPECT_THROW(machine.CurrentState(), std::logic_error);
    EXPECT_THROW(machine.PreviousState(), std::logic_error);
    EXPECT_NO_THROW(machine.Update());
    AddLogged(machine, Phase::A, "a");
    machine.SetCurrentState(Phase::A);
    calls.clear();
    // A was already stopped when the lookup of B threw, so a caller that catches this must not
    // assume that A is still running.
    EXPECT_THROW(machine.SetCurrentState(Phase::B), std::out_of_range);
    EXPECT_EQ(calls, (Calls{"a.stop"})) << "the old state stopped before the lookup failed";
}

// Logs the calls a machine makes on a state object. It only refers to the fixture's list, so that
// list must outlive it.
class Door : public IStateMachine {
public:
    explicit Door(Calls& calls) : calls_(calls) {}
    void Init() override { calls_.push_back("door.init"); }
    void OnStart() override { calls_.push_back("door.start"); }
    void OnUpdate() override { calls_.push_back("door.update"); }
    void OnStop() override { calls_.push_back("door.stop"); }

private:
    Calls& calls_;
};

TEST_F(StateMachineTest, StateObjectsAndNestedMachines) {
    auto inner = std::make_shared<StateMachine<int>>();
    inner->AddState(
        1, [this] { calls.push_back("inner1.start"); },
        [this] { calls.push_back("inner1.update"); });
    inner->AddState(2, [this] { calls.push_back("inner2.start"); });

    StateMachine<Phase> outer;
    outer.AddState(Phase::A, std::make_shared<Door>(calls));
    EXPECT_EQ(calls, (Calls{"door.init"})) << "a state object is initialised when added";
    // The last argument is the inner label to enter whenever the outer state starts: entering B
    // gives "inner1.start", and the outer update is passed on as "inner1.update".
    outer.AddState(Phase::B, inner, 1);

    outer.SetCurrentState(Phase::A);
    outer.Update();
    outer.SetCurrentState(Phase::B);
    outer.Update();
    outer.SetCurrentState(Phase::A);
    // "door.init" stands once although the door is started twice. Inner state 1 has no stop action
    // to log, so its machine is asked for its current label as well.
    EXPECT_EQ(calls, (Calls{"door.init", "door.start", "door.update", "door.stop", "inner1.start",
                            "inner1.update", "door.start"}));
    EXPECT_EQ(inner->CurrentState(), 1) << "leaving the outer state does not stop the inner one";
}

}  // namespace
