// One frame of 10 000 running tweens, against the same work done by hand: 10 000 plain
// std::function<void(float)> calls, each handed the same eased value.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace Engine;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDuration = 1e6f;  // long enough that nothing finishes while measuring

struct PlainTween {
    float elapsed;
    float duration;
    float from;
    float to;
    std::function<void(float)> set;
};

void BM_PlainFunctionCalls(benchmark::State& state) {
    std::vector<float> sinks(kTweens);
    std::vector<PlainTween> tweens;
    tweens.reserve(kTweens);
    for (float& sink : sinks) {
        tweens.push_back({0, kDuration, 0, 1, [&sink](float v) { sink = v; }});
    }
    for (auto _ : state) {
        for (PlainTween& t : tweens) {
            t.elapsed += kFrame;
            const float eased = EaseValue(kDefaultEase, t.elapsed / t.duration);
            t.set(t.from + (t.to - t.from) * eased);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainFunctionCalls);

void BM_TweenManagerPass(benchmark::State& state) {
    World world;
    std::vector<float> sinks(kTweens);
    for (float& sink : sinks) {
        Tween::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1.0f, kDuration);
    }
    TweenManager& manager = TweenManager::Current();
    manager.Update(kFrame, kFrame);  // the first pass takes the start values
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenManagerPass);

}  // namespace

BENCHMARK_MAIN();
