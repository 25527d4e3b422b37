// Start-up of the windowed game: from starting the process to its first frame presented
// in its window (on a virtual X display, with SDL's silent audio driver), against the same
// binary's `--help` run, which is the floor any run of the process pays (loading it and
// its libraries). Nothing here polls: the floor waits for the process's end in a blocking
// wait, and the first frame is the moment the game's line saying so arrives through a
// pipe. The first frame is one of the first scene: the scene is built before it. Each
// first-frame benchmark reports its median over the floor's median as the counter
// ratio_to_help.
// - BM_FirstPresentedFrame: the engine showcase (every kind of picture the engine draws).
// - BM_GameFirstPresentedFrame: the game itself, for a returning player (the data folder
//   the first run made).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/ChildProcess.h"
#include "tests/platform/VirtualDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

// build/<preset>/bench/bench_startup -> build/<preset>/app/glamoria
std::string GameBinary() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
            "glamoria")
        .string();
}

double HelpSeconds() {
    const auto start = Clock::now();
    Testing::ChildProcess help({GameBinary(), "--help"});
    help.Finish();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

double MedianHelpSeconds() {
    std::vector<double> runs;
    for (int i = 0; i < 9; ++i) runs.push_back(HelpSeconds());
    return Median(runs);
}

// Seconds from starting the game until it says its first frame is presented; nothing when
// it ended without saying so. The game is stopped once it has.
std::optional<double> SecondsToFirstFrame(const std::vector<std::string>& argv,
                                          const std::string& display) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
    const auto start = Clock::now();
    // The child opens the pipe's end as its output before it starts the program.
    Testing::ChildProcess game(argv, {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"},
                               "/dev/fd/" + std::to_string(output[1]));
    close(output[1]);
    constexpr std::string_view kLine = "first frame presented";
    std::string text;
    char buffer[4096];
    while (text.find(kLine) == std::string::npos) {
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // the game ended without a frame
        text.append(buffer, static_cast<size_t>(got));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(output[0]);
    if (text.find(kLine) == std::string::npos) return std::nullopt;
    return seconds;
}

void BM_HelpRun(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(HelpSeconds());
}
BENCHMARK(BM_HelpRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void TimeFirstFrames(benchmark::State& state, std::vector<std::string> arguments) {
    if (Testing::VirtualDisplay::FindXvfb().empty()) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    Testing::VirtualDisplay display(800, 1100);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("glamoria-startup-" + std::to_string(getpid()));
    std::vector<std::string> argv = {GameBinary(), "--data-dir", data.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<double> runs;
    for (auto _ : state) {
        const std::optional<double> seconds = SecondsToFirstFrame(argv, display.Name());
        if (!seconds) {
            state.SkipWithError("the game ended before its first frame was presented");
            break;
        }
        state.SetIterationTime(*seconds);
        runs.push_back(*seconds);
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (runs.empty()) return;
    const double help = MedianHelpSeconds();
    state.counters["median_ms"] = Median(runs) * 1000;
    state.counters["help_median_ms"] = help * 1000;
    state.counters["ratio_to_help"] = Median(runs) / help;
}

void BM_FirstPresentedFrame(benchmark::State& state) {
    TimeFirstFrames(state, {"--engine-showcase"});
}
BENCHMARK(BM_FirstPresentedFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_GameFirstPresentedFrame(benchmark::State& state) {
    TimeFirstFrames(state, {});
}
BENCHMARK(BM_GameFirstPresentedFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
