#pragma once
// The few filters the instruments need: a one-pole low-pass for softening, and a
// state-variable filter whose band-pass shapes noise into swooshes and brush strokes.
#include <cmath>

#include "engine/audio/synth/SynthBuffer.h"

namespace Engine::Synth {

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(float cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(float cutoffHz) {
        a_ = 1.0f - std::exp(-2.0f * 3.14159265f * cutoffHz / kSampleRate);
    }
    float Process(float x) {
        y_ += a_ * (x - y_);
        return y_;
    }

private:
    float a_ = 1;
    float y_ = 0;
};

// Chamberlin's state-variable filter; stable for centre frequencies up to a sixth of the
// sample rate, which is all the instruments ask of it.
class StateVariableFilter {
public:
    struct Output {
        float low, band, high;
    };

    StateVariableFilter(float centreHz, float q) { Set(centreHz, q); }
    void Set(float centreHz, float q) {
        f_ = 2.0f * std::sin(3.14159265f * std::fmin(centreHz, kSampleRate / 6.0f) / kSampleRate);
        damping_ = 1.0f / q;
    }
    Output Process(float x) {
        low_ += f_ * band_;
        const float high = x - low_ - damping_ * band_;
        band_ += f_ * high;
        return {low_, band_, high};
    }

private:
    float f_ = 0;
    float damping_ = 1;
    float low_ = 0;
    float band_ = 0;
};

}  // namespace Engine::Synth
