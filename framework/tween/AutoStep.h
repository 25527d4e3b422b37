#pragma once
// One entry of an AutoSequence's step list: it adds itself to the sequence being built.
#include "engine/tween/Sequence.h"

namespace LFramework {

class AutoSequence;

class AutoStep {
public:
    virtual ~AutoStep() = default;
    virtual void Construct(AutoSequence& owner, Engine::Sequence& sequence) = 0;
};

}  // namespace LFramework
