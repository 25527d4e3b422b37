#pragma once
// Easing curves: each maps the linear progress t in 0..1 of a tween to the progress of
// its value (0 at the start, 1 at the end; Back and Elastic overshoot in between).
#include <cstdint>

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultBackOvershoot = 1.70158f;
inline constexpr float kDefaultElasticAmplitude = 1.0f;
// Periods are fractions of the tween's duration; the in-out curve defaults to a longer one.
inline constexpr float kDefaultElasticPeriod = 0.3f;
inline constexpr float kDefaultInOutElasticPeriod = 0.45f;

// Shape parameters: `overshoot` for Back, `amplitude` and `period` for Elastic. A value
// of 0 or less picks the default.
struct EaseShape {
    float overshootOrAmplitude = 0;
    float period = 0;
};

float EaseValue(Ease ease, float t, EaseShape shape = {});

}  // namespace Engine
