#pragma once
// Tweens: values that move towards an end over a duration, with an ease, a delay, loops
// and callbacks. A Tween is a small handle: copy it freely, keep it in a member, call
// Kill on it whether or not the tween still runs. Once the tween is killed (or finished
// with auto-kill, the default) every handle to it reads as inactive and ignores calls.
//
//   Tween t = Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
//                 .SetEase(Ease::OutBack)
//                 .OnComplete([&] { Show(); });
//
// A new tween plays at once and takes its start value when it first updates (after
// its delay). Packages add shortcuts for their own properties with the target-bound
// To, which also makes the tween die with its target:
//
//   Tween DOFade(SpriteRenderer& r, float alpha, float duration) {
//       return Tween::To(r, &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha, alpha, duration);
//   }
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

class Sequence;

// What every tween handle can tell and do.
class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: neither killed nor finished with auto-kill.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Seconds, without the delay; infinite for a tween that loops forever.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float TimeScale() const;
    Object* Target() const;

    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start and playing forward (OnRewind fires if it had moved).
    void Restart(bool includeDelay = true);
    // Back to the start, paused.
    void Rewind(bool includeDelay = true);
    void Complete(bool withCallbacks = false);
    void Goto(float seconds, bool andPlay = false);
    // With `complete`, jumps to the end first (OnComplete fires), then OnKill fires.
    void Kill(bool complete = false);

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.manager_ == b.manager_ && a.slot_.index == b.slot_.index &&
               a.slot_.generation == b.slot_.generation;
    }

protected:
    friend class Sequence;
    TweenHandle(TweenManager* manager, TweenManager::Slot slot) : manager_(manager), slot_(slot) {}

    TweenRecord* Resolve() const;
    // Resolved, and not nested in a sequence (which alone drives it): `what` names the
    // refused call in the warning.
    TweenRecord* Controllable(const char* what) const;
    TweenManager* Manager() const { return manager_; }

    void ApplyLoops(int loops, LoopType type);
    void ApplyDelay(float seconds);
    void ApplyUpdate(bool ignoreTimeScale);
    void ApplyUpdateType(UpdateType type);
    void ApplyTimeScale(float scale);
    void ApplyAutoKill(bool autoKill);
    void ApplyTarget(Object* target);
    void ApplyCallback(TweenCallback TweenCallbacks::*which, std::function<void()> fn);

private:
    TweenManager* manager_ = nullptr;
    TweenManager::Slot slot_{0, 0};
};

// The settings shared by tweens and sequences, returning the handle for chaining.
// Timing settings belong before the tween first updates and are refused once it is
// nested in a sequence; callbacks and the target can be set at any time.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    TweenSettings() = default;

    // Loops: -1 forever; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return self();
    }
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    // True: runs on real time, also while the time scale is 0.
    Self& SetUpdate(bool ignoreTimeScale) {
        ApplyUpdate(ignoreTimeScale);
        return self();
    }
    // The clock it runs on (see UpdateType), on real time when ignoreTimeScale.
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        ApplyUpdateType(type);
        ApplyUpdate(ignoreTimeScale);
        return self();
    }
    // The tween's own speed factor (2 plays twice as fast).
    Self& SetTimeScale(float scale) {
        ApplyTimeScale(scale);
        return self();
    }
    // False: a finished tween stays alive (paused at its end) to be played again.
    Self& SetAutoKill(bool autoKill) {
        ApplyAutoKill(autoKill);
        return self();
    }
    // Ties the tween to an object: KillTweensOf finds it there, and it is killed (OnKill
    // fires) once the object is destroyed, before it could touch the object again.
    Self& SetTarget(Object* target) {
        ApplyTarget(target);
        return self();
    }
    Self& OnStart(std::function<void()> fn) {
        return SetCallback(&TweenCallbacks::onStart, std::move(fn));
    }
    Self& OnUpdate(std::function<void()> fn) {
        return SetCallback(&TweenCallbacks::onUpdate, std::move(fn));
    }
    Self& OnStepComplete(std::function<void()> fn) {
        return SetCallback(&TweenCallbacks::onStepComplete, std::move(fn));
    }
    Self& OnComplete(std::function<void()> fn) {
        return SetCallback(&TweenCallbacks::onComplete, std::move(fn));
    }
    Self& OnKill(std::function<void()> fn) {
        return SetCallback(&TweenCallbacks::onKill, std::move(fn));
    }
    Self& OnRewind(std::function<void()> fn) {
        return SetCallback(&TweenCallbacks::onRewind, std::move(fn));
    }

protected:
    TweenSettings(TweenManager* manager, TweenManager::Slot slot) : TweenHandle(manager, slot) {}
    explicit TweenSettings(const TweenHandle& other) : TweenHandle(other) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& SetCallback(TweenCallback TweenCallbacks::*which, std::function<void()> fn) {
        ApplyCallback(which, std::move(fn));
        return self();
    }
};

class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    // Any handle, a Sequence included, can be held as a Tween.
    Tween(const TweenHandle& other) : TweenSettings(other) {}

    // Tweens whatever `getter` reads and `setter` writes (float, int, vectors, Color,
    // Quaternion) to `end` in `duration` seconds.
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, const TweenedType<Getter>& end, float duration);
    // The same for a property of an object, which becomes the tween's target; `get`
    // and `set` are members or callables taking the object.
    template <class TTarget, class TGet, class TSet>
    static Tween To(TTarget& target, TGet get, TSet set,
                    const std::decay_t<std::invoke_result_t<TGet&, TTarget&>>& end, float duration);
    // A tween driving `value` (none: a plain timer), for shortcuts of their own kind.
    static Tween Make(std::unique_ptr<TweenValue> value, float duration);

    // Overshoot for Back, amplitude and period for Elastic; 0 keeps the default.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = 0, float period = 0);
    // The end value counts from the start value.
    Tween& SetRelative(bool relative = true);
    // Runs from the end value to the current one; the target jumps to the end value now.
    Tween& From(bool relative = false);
    // Runs from `start` instead of the current value; the target jumps there now.
    template <class T>
    Tween& From(const T& start);

private:
    Tween(TweenManager* manager, TweenManager::Slot slot) : TweenSettings(manager, slot) {}
    // The value part of a tween that has not started yet; `what` names the refused call.
    TweenValue* Value(const char* what) const;
};

template <class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, const TweenedType<Getter>& end, float duration) {
    using T = TweenedType<Getter>;
    return Make(std::make_unique<PropertyTween<T, Getter, Setter>>(std::move(getter),
                                                                   std::move(setter), end),
                duration);
}

template <class TTarget, class TGet, class TSet>
Tween Tween::To(TTarget& target, TGet get, TSet set,
                const std::decay_t<std::invoke_result_t<TGet&, TTarget&>>& end, float duration) {
    static_assert(std::is_base_of_v<Object, TTarget>, "a tween target is an engine object");
    using T = std::decay_t<std::invoke_result_t<TGet&, TTarget&>>;
    TTarget* t = &target;
    return To([t, get] { return T(std::invoke(get, *t)); },
              [t, set](const T& v) { std::invoke(set, *t, v); }, end, duration)
        .SetTarget(t);
}

template <class T>
Tween& Tween::From(const T& start) {
    TweenValue* value = Value("From");
    if (!value) return *this;
    if (auto* typed = dynamic_cast<TypedTweenValue<T>*>(value)) {
        typed->SetStart(start);
    } else {
        Log::Warning("From: the start value's type does not match the tween's");
    }
    return *this;
}

}  // namespace Engine
