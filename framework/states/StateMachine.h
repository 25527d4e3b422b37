#pragma once
// A small generic state machine. States are labels of any ordered type (usually an
// enumeration), each with optional start, update and stop actions; a state may also
// be an IStateMachine object or run a nested machine. Changing state runs the old
// state's stop action, then the new state's start action, then OnStateChanged.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/events/Event.h"
#include "framework/states/IStateMachine.h"

namespace LFramework {

template <class T>
class StateMachine {
public:
    using Action = std::function<void()>;

    class State {
    public:
        State(T label, Action onStart, Action onUpdate, Action onStop)
            : label(std::move(label)),
              onStart(std::move(onStart)),
              onUpdate(std::move(onUpdate)),
              onStop(std::move(onStop)) {}

        const T label;
        const Action onStart;  // each action may be none
        const Action onUpdate;
        const Action onStop;
    };
    using Dictionary = std::map<T, std::shared_ptr<const State>>;

    // Stores a state under label, replacing any state of that label.
    void AddState(T label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        auto state = std::make_shared<const State>(label, std::move(onStart), std::move(onUpdate),
                                                   std::move(onStop));
        stateDictionary_.insert_or_assign(std::move(label), std::move(state));
    }

    // Initialises the object at once; its OnStart, OnUpdate and OnStop become the actions.
    void AddState(T label, std::shared_ptr<IStateMachine> state) {
        state->Init();
        AddState(
            std::move(label), [state] { state->OnStart(); }, [state] { state->OnUpdate(); },
            [state] { state->OnStop(); });
    }

    // Entering the state switches the sub-machine to subMachineStartState; updating the
    // state updates the sub-machine.
    template <class U>
    void AddState(T label, std::shared_ptr<StateMachine<U>> subMachine, U subMachineStartState) {
        AddState(
            std::move(label),
            [subMachine, start = std::move(subMachineStartState)] {
                subMachine->SetCurrentState(start);
            },
            [subMachine] { subMachine->Update(); });
    }

    const Dictionary& StateDictionary() const { return stateDictionary_; }

    // Reading before the first change is a programming error.
    const T& CurrentState() const { return Require(currentState_).label; }
    // The previous state's label, or the current one's when there was none before it.
    const T& PreviousState() const {
        return previousState_ ? previousState_->label : CurrentState();
    }

    // Changing to the current state runs its stop and start actions again. A label
    // that was never added throws after the old state's stop action has run.
    void SetCurrentState(const T& newState) {
        // Actions may change state or replace states, so each runs from its own hold.
        const std::shared_ptr<const State> leaving = currentState_;
        previousState_ = leaving;
        if (leaving && leaving->onStop) leaving->onStop();
        auto found = stateDictionary_.find(newState);
        if (found == stateDictionary_.end()) {
            throw std::out_of_range("the state machine has no state " + LabelText(newState));
        }
        const std::shared_ptr<const State> entered = found->second;
        currentState_ = entered;
        if (entered->onStart) entered->onStart();
        OnStateChanged.Raise();
    }

    // Runs the current state's update action; the owner calls this every frame.
    void Update() {
        if (const auto state = currentState_; state && state->onUpdate) state->onUpdate();
    }

    std::string ToString() const { return LabelText(CurrentState()); }

    Event<StateMachine> OnStateChanged;

private:
    static const State& Require(const std::shared_ptr<const State>& state) {
        if (!state) throw std::logic_error("the state machine has not entered a state yet");
        return *state;
    }

    static std::string LabelText(const T& label) {
        if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", label);
        } else {
            static_assert(std::is_enum_v<T>, "state labels need a text form");
            return fmt::format("{}", static_cast<std::underlying_type_t<T>>(label));
        }
    }

    Dictionary stateDictionary_;
    std::shared_ptr<const State> currentState_;
    std::shared_ptr<const State> previousState_;
};

}  // namespace LFramework
