// The native peers of the browser's frame figures: a frame of the game with the bot
// (seed 1, from a fresh data folder, frames of 1/60 s) drawn whole at 540 x 960 on one
// thread as the page draws it (the page's side is glamoria_time_whole_frame): frame 600,
// the loading screen the browser test compares, and frame 1300, the first level's nail
// under the polish strip. ms_per_frame is the counter to divide the page's figure by.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/lib/Session.h"
#include "engine/core/StaticState.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTarget.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

void BM_WholeFrame(benchmark::State& state) {
    ::Engine::StaticState::ResetAll();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("glamoria-webframe-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    Game::App::Options options;
    options.headless = true;
    options.seed = 1;
    options.bot = true;
    options.dataDir = data.string();
    int exitCode = 0;
    auto session = Game::App::Session::Start(
        options,
        [](const Game::App::Options& chosen) {
            return std::make_unique<::Engine::HeadlessPlatform>(
                chosen.windowWidth, chosen.windowHeight, kFrameSeconds, chosen.dpi);
        },
        exitCode);
    if (!session) {
        state.SkipWithError("the game did not start: is the content built?");
        return;
    }
    const int frames = static_cast<int>(state.range(0));
    for (int frame = 0; frame < frames && session->loop().Step(); ++frame) {
    }
    auto& render = session->world().Service<::Engine::RenderService>();
    render.SetThreadCount(1);
    ::Engine::RenderTarget whole(render.ScreenWidth(), render.ScreenHeight());
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        render.RenderScreenInto(whole);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds += took;
        state.SetIterationTime(took);
    }
    state.counters["ms_per_frame"] =
        benchmark::Counter(seconds * 1000 / static_cast<double>(state.iterations()));
    session->Finish();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WholeFrame)
    ->ArgName("frame")
    ->Arg(600)
    ->Arg(1300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
