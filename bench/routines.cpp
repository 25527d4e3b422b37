// Resuming routines that wait for the next frame, against the same number of virtual
// calls on heap objects (the cost of one Update per component).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace {

class Host : public Engine::Component {};

// Counts once before its first wait and once per resume, and never finishes, so the number of
// waiting routines stays constant while measuring.
Engine::Routine Ticker(int& counter) {
    for (;;) {
        ++counter;
        co_await Engine::NextFrame{};
    }
}

void BM_ResumeRoutinesNextFrame(benchmark::State& state) {
    const auto kCount = static_cast<int>(state.range(0));
    Engine::World world;
    auto* host = Engine::GameObject::Create("host")->AddComponent<Host>();
    int counter = 0;
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(Ticker(counter));
    for (auto _ : state) {
        // The frame number is advanced by hand because no full world update runs here; the loop
        // measures the resuming alone.
        ++world.time().frameCount;
        world.routines().ResumeFrameWaits();
    }
    benchmark::DoNotOptimize(counter);
    // One item is one resume, so the rate can be set directly against the calls counted in
    // BM_VirtualCalls.
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ResumeRoutinesNextFrame)->Arg(1000)->Arg(10000);

struct Ticking {
    virtual ~Ticking() = default;
    virtual void Tick() = 0;
};
struct Counter final : Ticking {
    int* counter;
    explicit Counter(int* c) : counter(c) {}
    void Tick() override { ++*counter; }
};

void BM_VirtualCalls(benchmark::State& state) {
    const auto kCount = static_cast<int>(state.range(0));
    int counter = 0;
    std::vector<std::unique_ptr<Ticking>> objects;
    // Each object is its own heap allocation, but all of them increment the same counter.
    for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<Counter>(&counter));
    for (auto _ : state) {
        // Called through the base pointer, as a list of mixed components would be.
        for (auto& o : objects) o->Tick();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_VirtualCalls)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
