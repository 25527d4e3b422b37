#pragma once
// The steps that tween a property of the sequence's object. Each works out its end from
// the state the object is in when the sequence is built, tweens from that state to the
// end, and then puts the object at the end at once, so that the next step starts from
// where this one leaves off (relative steps add up). A step with no duration tweens
// nothing: it appends a call that sets the end value. Once the whole sequence is built
// the object goes back to the state before its first step.
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/tween/AutoStep.h"

namespace LFramework {

class AutoStepTween : public AutoStep {
public:
    enum class JoinType { Append = 0, Join = 1, Insert = 2 };

    float _duration = 0;
    Engine::Ease _ease = Engine::Ease::Linear;
    int _loopTime = 1;  // -1: forever, which plays once inside the sequence
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    // After what is there, alongside the previous step, or at _insertTime.
    JoinType _joinType = JoinType::Append;
    float _insertTime = 0;

    void Construct(AutoSequence& owner, Engine::Sequence& sequence) final;
    void RestoreStart() final;

protected:
    // What a step changes: the tween from the current value to the end, and the
    // settings of the start and the end value.
    struct Change {
        std::function<Engine::Tween(float duration)> tween;
        std::function<void()> setStart;
        std::function<void()> setEnd;
    };
    // None when the object lacks what the step tweens (already reported).
    virtual std::optional<Change> MakeChange(AutoSequence& owner) = 0;

    // The change of one property of target, read through get, written through set, from
    // its value now to end.
    template <class TTarget, class TGet, class TSet, class T>
    static Change PropertyChange(TTarget& target, TGet get, TSet set, const T& end) {
        const T start = std::invoke(get, target);
        const Engine::Ref<TTarget> ref(&target);
        return {[ref, get, set, start, end](float duration) {
                    return Engine::Tween::To(*ref, get, set, end, duration).From(start);
                },
                SetterOf(ref, set, start), SetterOf(ref, set, end)};
    }

    // Sets target's property to value, if target still exists.
    template <class TTarget, class TSet, class T>
    static std::function<void()> SetterOf(const Engine::Ref<TTarget>& target, TSet set,
                                          const T& value) {
        return [target, set, value] {
            if (TTarget* t = target.Get()) std::invoke(set, *t, value);
        };
    }

private:
    std::function<void()> _restore;
};

}  // namespace LFramework
