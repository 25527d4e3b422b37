// Start-up of the windowed game: from starting the process to the first frame of the
// desktop demo presented in its window (on a virtual X display, with SDL's silent
// audio driver), against the same binary's `--help` run, which is the floor any run of
// the process pays (loading it and its libraries). The first-frame benchmark reports the
// ratio as the counter ratio_to_help.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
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

std::string Read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

double HelpSeconds() {
    const auto start = Clock::now();
    Testing::ChildProcess help({GameBinary(), "--help"});
    help.Wait(std::chrono::seconds(30));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double MedianHelpSeconds() {
    std::vector<double> runs;
    for (int i = 0; i < 9; ++i) runs.push_back(HelpSeconds());
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void BM_HelpRun(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(HelpSeconds());
}
BENCHMARK(BM_HelpRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FirstPresentedFrame(benchmark::State& state) {
    if (Testing::VirtualDisplay::FindXvfb().empty()) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    Testing::VirtualDisplay display(800, 1100);
    const std::string log = "/tmp/glamoria-startup-" + std::to_string(getpid()) + ".log";
    std::vector<double> runs;
    for (auto _ : state) {
        const auto start = Clock::now();
        Testing::ChildProcess game(
            {GameBinary(), "--engine-showcase", "--data-dir", "/tmp/glamoria-startup-data"},
            {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"}, log);
        while (Read(log).find("first frame presented") == std::string::npos && game.Running()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
    }  // the game is killed here, its first frame shown
    std::sort(runs.begin(), runs.end());
    const double help = MedianHelpSeconds();
    state.counters["median_ms"] = runs[runs.size() / 2] * 1000;
    state.counters["help_median_ms"] = help * 1000;
    state.counters["ratio_to_help"] = runs[runs.size() / 2] / help;
    std::filesystem::remove(log);
}
BENCHMARK(BM_FirstPresentedFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
