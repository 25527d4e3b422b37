#pragma once
// One entry of an AutoSequence's step list: it adds itself to the sequence being built,
// and afterwards puts back whatever it changed on the object while doing so.
#include "engine/tween/Sequence.h"

namespace LFramework {

class AutoSequence;

class AutoStep {
public:
    virtual ~AutoStep() = default;
    virtual void Construct(AutoSequence& owner, Engine::Sequence& sequence) = 0;
    // Once every step is built, the steps are undone in reverse order, so the object
    // waits in its state before the first step.
    virtual void RestoreStart() {}
};

}  // namespace LFramework
