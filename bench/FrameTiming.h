#pragma once
// The frame budget of 60 frames per second and the loop that times a scene's frames
// against it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace Bench {

inline constexpr double kBudgetSeconds = 1.0 / 60;
inline constexpr float kFrameSeconds = 1.0f / 60;

// Times `frame` once an iteration and then calls `after` (not timed: a measure of what
// the frame did, a yardstick); sets the counters budget_ratio (the mean frame's time over
// the budget; below 1: the frame fits) and worst_ratio (the slowest frame's), and returns
// the frames' total time in seconds.
template <class Frame, class After>
double TimeFrames(benchmark::State& state, Frame&& frame, After&& after) {
    using Clock = std::chrono::steady_clock;
    double seconds = 0, worst = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += took;
        worst = std::max(worst, took);
        state.SetIterationTime(took);
        after();
    }
    state.counters["budget_ratio"] =
        benchmark::Counter(seconds / static_cast<double>(state.iterations()) / kBudgetSeconds);
    state.counters["worst_ratio"] = benchmark::Counter(worst / kBudgetSeconds);
    return seconds;
}

template <class Frame>
double TimeFrames(benchmark::State& state, Frame&& frame) {
    return TimeFrames(state, frame, [] {});
}

// The screens and thread counts the frame benchmarks run at, timed by hand in
// milliseconds.
inline void AtPhoneSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"w", "h", "threads"})
        ->Args({1080, 1920, 1})
        ->Args({1080, 1920, 2})
        ->Args({540, 960, 1})
        ->Args({540, 960, 2})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
}

}  // namespace Bench
