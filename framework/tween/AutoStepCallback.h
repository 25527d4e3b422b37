#pragma once
// A step that runs its actions when the sequence passes it: appended at the end of what
// is there, or inserted at a time of its own.
#include "engine/core/Signal.h"
#include "framework/tween/AutoStep.h"

namespace LFramework {

class AutoStepCallback : public AutoStep {
public:
    Engine::Signal<> _event;
    bool _insert = false;
    float _insertTime = 0;  // seconds from the sequence's start, when _insert

    void Construct(AutoSequence& owner, Engine::Sequence& sequence) override;
};

}  // namespace LFramework
