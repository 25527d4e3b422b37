#pragma once
// Sampled sound as every audio backend takes it: interleaved stereo floats in -1..1 at
// one fixed rate.
#include <cstddef>
#include <vector>

namespace Engine {

struct Pcm {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<float> samples;  // left, right, left, right...

    std::size_t Frames() const { return samples.size() / kChannels; }
    float Seconds() const { return static_cast<float>(Frames()) / kSampleRate; }
};

}  // namespace Engine
