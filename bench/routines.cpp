// Resuming routines that wait for the next frame, against the same number of virtual
// calls on heap objects (the cost of one Update per component). The resume benchmarks also
// time the virtual calls as many times in the same run: ratio_to_virtual is the resumes'
// time over theirs. A routine step and a call do the same work, one increment of a shared
// counter through a reference.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Ticking {
    virtual ~Ticking() = default;
    virtual void Tick() = 0;
};
// Two kinds, as a world's components are of many: with one kind in sight the compiler
// would call (inline) it directly and the loop would time no virtual call at all. All
// objects are of the kind picked at run time, so every call goes through the vtable to
// the same place, as the branch predictor likes best.
struct Counter final : Ticking {
    int* counter;
    explicit Counter(int* c) : counter(c) {}
    void Tick() override { ++*counter; }
};
struct Decrement final : Ticking {
    int* counter;
    explicit Decrement(int* c) : counter(c) {}
    void Tick() override { --*counter; }
};

std::vector<std::unique_ptr<Ticking>> MakeTickers(int count, int& counter) {
    bool down = false;
    benchmark::DoNotOptimize(down);
    std::vector<std::unique_ptr<Ticking>> objects;
    for (int i = 0; i < count; ++i) {
        if (down) {
            objects.push_back(std::make_unique<Decrement>(&counter));
        } else {
            objects.push_back(std::make_unique<Counter>(&counter));
        }
    }
    return objects;
}

// One copy of the call loop serves every measurement, at the start of a 64-byte block:
// copies inlined where the compiler happened to put them took 1.57 or 1.88 ns a call from
// build to build, as the 19-byte loop fitted in one fetch block or straddled two.
[[gnu::noinline, gnu::aligned(64)]] void TickAll(
    const std::vector<std::unique_ptr<Ticking>>& objects) {
    for (const auto& o : objects) o->Tick();
    benchmark::ClobberMemory();
}

class Host : public Engine::Component {};

// Counts once before its first wait and once per resume, and never finishes, so the number of
// waiting routines stays constant while measuring.
Engine::Routine Ticker(int& counter) {
    for (;;) {
        ++counter;
        co_await Engine::NextFrame{};
    }
}

// Times the world's frame pass, then as many virtual calls as `ticking` routines resume
// each frame, as many times: ratio_to_virtual is the pass's time over theirs.
void TimeAgainstVirtualCalls(benchmark::State& state, Engine::World& world, int ticking,
                             int& counter) {
    const auto start = Clock::now();
    for (auto _ : state) {
        ++world.time().frameCount;
        world.routines().ResumeFrameWaits();
    }
    const double resumes = std::chrono::duration<double>(Clock::now() - start).count();
    const auto objects = MakeTickers(ticking, counter);
    const auto callStart = Clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i) TickAll(objects);
    const double calls = std::chrono::duration<double>(Clock::now() - callStart).count();
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * ticking);
    state.counters["ratio_to_virtual"] = benchmark::Counter(resumes / calls);
}

void BM_ResumeRoutinesNextFrame(benchmark::State& state) {
    const auto kCount = static_cast<int>(state.range(0));
    Engine::World world;
    auto* host = Engine::GameObject::Create("host")->AddComponent<Host>();
    int counter = 0;
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(Ticker(counter));
    TimeAgainstVirtualCalls(state, world, kCount, counter);
}
BENCHMARK(BM_ResumeRoutinesNextFrame)->Arg(1000)->Arg(10000);

// A frame of a world where most routines sleep (timed waits far off): the frame costs what
// is due, not what waits. 1 000 routines wait for the next frame among range(0) sleepers.
Engine::Routine Sleeper() {
    for (;;) co_await Engine::WaitForSeconds{1e6f};
}

void BM_ResumeAmongSleepingRoutines(benchmark::State& state) {
    constexpr int kTicking = 1000;
    Engine::World world;
    auto* host = Engine::GameObject::Create("host")->AddComponent<Host>();
    int counter = 0;
    for (int i = 0; i < kTicking; ++i) {
        host->StartCoroutine(Ticker(counter));
        for (std::int64_t j = 0; j < state.range(0) / kTicking; ++j)
            host->StartCoroutine(Sleeper());
    }
    TimeAgainstVirtualCalls(state, world, kTicking, counter);
}
BENCHMARK(BM_ResumeAmongSleepingRoutines)->Arg(10000);

void BM_VirtualCalls(benchmark::State& state) {
    int counter = 0;
    const auto objects = MakeTickers(static_cast<int>(state.range(0)), counter);
    for (auto _ : state) TickAll(objects);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VirtualCalls)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
