#pragma once
// The animated part of a tween: it reads the start when the tween first starts, and
// writes the value for an eased progress. A typed property tween holds its getter and
// setter as they are (no std::function), so one update costs one virtual call into an
// inlined setter.
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {

// How values of a tweened type blend and add. Progress beyond 0..1 (Back, Elastic,
// incremental loops) extrapolates.
template <class T>
struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenMath<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) { return Engine::Lerp(a, b, t); }
    static Color Add(const Color& a, const Color& b) {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
};

template <>
struct TweenMath<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return glm::slerp(a, b, t);
    }
    // A relative rotation turns further from the start.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
};

class TweenValue {
public:
    virtual ~TweenValue() = default;
    // Called once, when the tween first starts (after its delay).
    virtual void Begin() = 0;
    // `eased` is the eased progress of the current loop; `loopOffset` counts the loops
    // an incremental tween has added on top (0 otherwise).
    virtual void Apply(float eased, int loopOffset) = 0;
    // The end value counts from the start value.
    virtual void SetRelative(bool relative) = 0;
    // Turns the tween around: it runs from the end value to the current value, and the
    // target jumps to the end value now. False when the kind of value cannot do that.
    virtual bool MakeFrom(bool relative) = 0;
};

template <class T>
class TypedTweenValue : public TweenValue {
public:
    // Starts from `start` instead of reading the target; the target jumps there now.
    virtual void SetStart(const T& start) = 0;
};

// The end is used as given.
struct KeepEnd {
    template <class T>
    T operator()(const T&, const T& end) const {
        return end;
    }
};

template <class T, class Getter, class Setter, class EndRule = KeepEnd>
class PropertyTween final : public TypedTweenValue<T> {
public:
    PropertyTween(Getter getter, Setter setter, const T& end, EndRule rule = {})
        : getter_(std::move(getter)), setter_(std::move(setter)), target_(end), rule_(rule) {}

    void Begin() override {
        if (!startFixed_) start_ = getter_();
        end_ = rule_(start_, relative_ ? TweenMath<T>::Add(start_, target_) : target_);
    }
    void Apply(float eased, int loopOffset) override {
        setter_(TweenMath<T>::Lerp(start_, end_, eased + static_cast<float>(loopOffset)));
    }
    void SetRelative(bool relative) override { relative_ = relative; }
    bool MakeFrom(bool relative) override {
        const T current = getter_();
        SetStart(relative ? TweenMath<T>::Add(current, target_) : target_);
        target_ = current;
        relative_ = false;
        return true;
    }
    void SetStart(const T& start) override {
        start_ = start;
        startFixed_ = true;
        setter_(start);
    }

private:
    Getter getter_;
    Setter setter_;
    T target_;  // the end as asked for (relative or absolute)
    T start_{};
    T end_{};
    EndRule rule_;
    bool relative_ = false;
    bool startFixed_ = false;
};

template <class Getter>
using TweenedType = std::decay_t<std::invoke_result_t<Getter&>>;

}  // namespace Engine
