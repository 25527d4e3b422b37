#pragma once
// A step that waits: the next appended step starts _interval seconds later.
#include "framework/tween/AutoStep.h"

namespace LFramework {

class AutoStepInterval : public AutoStep {
public:
    float _interval = 0;

    void Construct(AutoSequence& owner, Engine::Sequence& sequence) override;
};

}  // namespace LFramework
