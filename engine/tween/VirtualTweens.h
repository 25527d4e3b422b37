#pragma once
// Tweens of values that belong to nobody: each update hands the current value to a
// function (count a number up, scroll a texture offset, ...).
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace Engine::Virtual {

// Runs from `from` to `to` in `duration` seconds, calling onValue(T) on every update.
template <class T, class OnValue>
Tween Value(const T& from, const T& to, float duration, OnValue onValue) {
    return Tween::To([from] { return from; }, std::move(onValue), to, duration);
}

template <class OnValue>
Tween Float(float from, float to, float duration, OnValue onValue) {
    return Value<float>(from, to, duration, std::move(onValue));
}

// The value an eased tween from `from` to `to` has at progress t (0..1).
inline float EasedValue(float from, float to, float t, Ease ease, EaseShape shape = {}) {
    return TweenMath<float>::Lerp(from, to, EaseValue(ease, t, shape));
}

}  // namespace Engine::Virtual
