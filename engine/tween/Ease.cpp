/*
 * Computes the easing curves as plain functions without state. EaseValue replaces shape values
 * that are not positive by defaults and picks the formula. Many Out curves are the In curve turned
 * half round, 1 - In(1 - t), and the in-out ones join a half-size In and Out at t = 0.5. Progress
 * is not clamped on entry, so callers should pass t within 0..1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
// The halves meet at 0.5. For n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 -
// 0.125 = 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

float InExpo(float t) {
    // The formula alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to 0. At t
    // = 1 it reaches 1 by itself.
    return t <= 0 ? 0 : std::exp2(10 * t - 10);
}
float OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}
float InOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
}

float InCirc(float t) {
    // The max keeps a t slightly past 1 from making the root's argument negative, which would
    // yield NaN.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float OutCirc(float t) {
    return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
}
float InOutCirc(float t) {
    return t < 0.5f ? InCirc(2 * t) / 2 : (OutCirc(2 * t - 1) + 1) / 2;
}

float InBack(float t, float s) {
    // Below zero until t = s / (s + 1), about 0.63 for the default s, then rising to exactly 1 at
    // t = 1.
    return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float s) {
    return 1 - InBack(1 - t, s);
}
float InOutBack(float t, float s) {
    s *= 1.525f;  // keeps the overshoot of each half as large as the plain curves'
    return t < 0.5f ? InBack(2 * t, s) / 2 : (1 + OutBack(2 * t - 1, s)) / 2;
}

// A decaying sine: `amplitude` scales the swing (below 1 it is raised to 1), `period`
// is the length of one swing as a fraction of the duration.
struct Elastic {
    float amplitude;
    float period;
    float phase;  // where the sine crosses zero at the curve's end

    Elastic(float a, float p) : amplitude(a), period(p) {
        // asin below accepts at most 1, so 1 / amplitude must not exceed it.
        if (amplitude < 1) amplitude = 1;
        // Chosen so that amplitude * Swing(0) is -1, which makes Out start at -1 + 1 = 0.
        // Amplitude 1 and period 0.3 give a quarter period, 0.075.
        phase = period / (2 * kPi) * std::asin(1 / amplitude);
    }
    float Swing(float u) const { return std::sin((u - phase) * 2 * kPi / period); }
    float Out(float t) const {
        if (t <= 0) return 0;
        // The decay still leaves a factor of 2^-10 at the end, so the final value is set outright.
        if (t >= 1) return 1;
        return amplitude * std::exp2(-10 * t) * Swing(t) + 1;
    }
    float In(float t) const {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return -amplitude * std::exp2(10 * (t - 1)) * Swing(t - 1);
    }
    // Each half runs at double speed; the period stays a fraction of the whole duration.
    float InOut(float t) const {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        const float u = 2 * t - 1;
        // At u = 0 this is -0.5, and both branches below then give 0.5, so the halves join without
        // a jump.
        const float swing = amplitude * Swing(u) / 2;
        return u < 0 ? -std::exp2(10 * u) * swing : std::exp2(-10 * u) * swing + 1;
    }
};

float OutBounce(float t) {
    // n is d squared, so the first parabola reaches 1 at t = 1 / d. Each later piece is centred on
    // its bounce and also peaks at 1: at t = 2 / d the second gives 0.25 + 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? InBounce(2 * t) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t, EaseShape shape) {
    // Overshoot and amplitude come from the same field; only the default differs, and the curve
    // decides which one is used.
    const float overshoot =
        shape.overshootOrAmplitude > 0 ? shape.overshootOrAmplitude : kDefaultBackOvershoot;
    const float amplitude =
        shape.overshootOrAmplitude > 0 ? shape.overshootOrAmplitude : kDefaultElasticAmplitude;
    const float period = shape.period > 0 ? shape.period : kDefaultElasticPeriod;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InElastic:
            return Elastic(amplitude, period).In(t);
        case Ease::OutElastic:
            return Elastic(amplitude, period).Out(t);
        case Ease::InOutElastic:
            // Tests shape.period again because `period` already holds the shorter default when
            // none was given.
            return Elastic(amplitude, shape.period > 0 ? shape.period : kDefaultInOutElasticPeriod)
                .InOut(t);
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

}  // namespace Engine
