// The native peers of the browser's frame figures: a frame of the game with the bot
// (seed 1, frames of 1/60 s) drawn whole at 540 x 960 on one thread as the page draws it
// (the page's side is glamoria_time_whole_frame): frame 600 from a fresh data folder, the
// loading screen the browser test compares, and the first frame of the level the bot
// opens for the returning player of app/demo/returning-player, as the browser test times
// it. ms_per_frame is the counter to divide the page's figure by.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/lib/BotEyes.h"
#include "app/lib/Session.h"
#include "engine/core/StaticState.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTarget.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

constexpr int kLevelPatienceFrames = 20000;

// Steps the game `frames` frames, or with `frames` 0 up to the first frame that shows a
// level, and times that frame's whole draw.
void TimeWholeFrame(benchmark::State& state, int frames, bool returning) {
    ::Engine::StaticState::ResetAll();
    namespace fs = std::filesystem;
    const fs::path data =
        fs::temp_directory_path() / ("glamoria-webframe-" + std::to_string(getpid()));
    fs::remove_all(data);
    if (returning) fs::copy(GLAMORIA_RETURNING_PLAYER, data, fs::copy_options::recursive);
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
    if (frames > 0) {
        for (int frame = 0; frame < frames && session->loop().Step(); ++frame) {
        }
    } else {
        for (int frame = 0; frame < kLevelPatienceFrames && !Game::App::BotEyes::LevelReady() &&
                            session->loop().Step();
             ++frame) {
        }
        if (!Game::App::BotEyes::LevelReady()) state.SkipWithError("the bot opened no level");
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
    fs::remove_all(data);
}

void BM_WholeFrame(benchmark::State& state) {
    TimeWholeFrame(state, static_cast<int>(state.range(0)), false);
}
BENCHMARK(BM_WholeFrame)
    ->ArgName("frame")
    ->Arg(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_ReturningPlayersLevelFrame(benchmark::State& state) {
    TimeWholeFrame(state, 0, true);
}
BENCHMARK(BM_ReturningPlayersLevelFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
