#pragma once
// Oscillator shapes over a phase counted in cycles, and the phase accumulator that
// drives them. The sine is a short polynomial (error below 4e-6), several times quicker
// than the library's and far below anything audible.
#include <cmath>

#include "engine/audio/synth/SynthBuffer.h"

namespace Engine::Synth {

// floor() for the magnitudes a phase takes, without a library call on plain x86-64.
inline float FloorOf(float x) {
    const float truncated = static_cast<float>(static_cast<int>(x));
    return truncated > x ? truncated - 1.0f : truncated;
}

// sin(2 pi cycles).
inline float Sine(float cycles) {
    float y = 2.0f * (cycles - FloorOf(cycles + 0.5f));  // -1..1: sin(pi y)
    if (y > 0.5f) y = 1.0f - y;
    if (y < -0.5f) y = -1.0f - y;
    const float y2 = y * y;
    // Taylor series of sin(pi y) to the ninth power, exact enough on -0.5..0.5.
    return y * (3.14159265f +
                y2 * (-5.16771278f + y2 * (2.55016404f + y2 * (-0.59926453f + y2 * 0.08214589f))));
}

inline float Triangle(float cycles) {
    return 4.0f * std::fabs(cycles - FloorOf(cycles) - 0.5f) - 1.0f;
}

// A phase in cycles, kept in 0..1 so it never loses precision.
class Phase {
public:
    float Next(float hz) {
        const float now = cycles_;
        cycles_ += hz / kSampleRate;
        cycles_ -= FloorOf(cycles_);
        return now;
    }

private:
    float cycles_ = 0;
};

}  // namespace Engine::Synth
