/*
 * Keeps one process-wide 64-bit Mersenne Twister beside the seed last given to InitState; each
 * draw advances that shared generator, so the order of calls shapes the results.
 */
#include "engine/core/Random.h"

#include "engine/core/StaticState.h"

namespace Engine {

namespace {
constexpr std::uint64_t kDefaultSeed = 1;
std::uint64_t gSeed = kDefaultSeed;
std::mt19937_64 gGenerator{kDefaultSeed};

const StaticState::Registration kReset{[] { Random::InitState(kDefaultSeed); }};
}  // namespace

void Random::InitState(std::uint64_t seed) {
    gSeed = seed;
    gGenerator.seed(seed);
}

std::uint64_t Random::Seed() {
    return gSeed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing, so the generator does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gGenerator);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 random bits map evenly onto [0, 1] so both ends can be drawn.
    const float unit = static_cast<float>(gGenerator() >> 40) / static_cast<float>((1u << 24) - 1);
    // The largest 24-bit draw, 16777215, is divided by itself, so unit can be exactly 1.
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

std::mt19937_64& Random::Generator() {
    return gGenerator;
}

}  // namespace Engine
