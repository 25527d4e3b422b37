#pragma once
// White noise from a small seeded generator, so a synthesised sound comes out the same
// on every run and every machine.
#include <cstdint>

namespace Engine::Synth {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    // Uniform in -1..1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
    }
    // Uniform in 0..1.
    float Unit() { return (Next() + 1.0f) * 0.5f; }

private:
    std::uint32_t state_;
};

}  // namespace Engine::Synth
