#pragma once
// Loudness over a note's life, as a function of the seconds since the note began.
#include <algorithm>
#include <cmath>

namespace Engine::Synth {

// A struck sound: a short linear rise, then an exponential fall with the given time
// constant.
inline float Strike(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A held sound: rise over attack, hold, fall over release so that it is silent at length.
inline float Swell(float t, float length, float attack, float release) {
    if (t < 0 || t >= length) return 0;
    const float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    const float fall = release > 0 ? std::min(1.0f, (length - t) / release) : 1.0f;
    // Smoothstep on both edges, so the ends have no corners to click on.
    auto smooth = [](float x) { return x * x * (3.0f - 2.0f * x); };
    return smooth(rise) * smooth(fall);
}

// A hump over length that starts and ends at silence, peaking at peakAt (0..1).
inline float Hump(float t, float length, float peakAt) {
    if (t <= 0 || t >= length) return 0;
    const float x = t / length;
    const float s = x < peakAt ? x / peakAt : (1.0f - x) / (1.0f - peakAt);
    return std::sin(s * 1.5707963f) * std::sin(s * 1.5707963f);
}

}  // namespace Engine::Synth
