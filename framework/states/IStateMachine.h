#pragma once
// A state written as an object: the state machine calls Init once when the state is
// added, then OnStart, OnUpdate and OnStop as it enters, runs and leaves the state.
namespace LFramework {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

}  // namespace LFramework
