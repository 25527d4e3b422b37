#pragma once
// The one seeded random generator that everything which draws uses, so a headless
// run with the same seed repeats frame for frame.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t Seed();
    // Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();

    static std::mt19937_64& Generator();
};

}  // namespace Engine
