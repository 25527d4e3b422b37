// Frames of the home and loading scenes against the 16.7 ms budget of 60 frames per
// second, and the wall time of a headless start.
// - BM_HomeFrame: the real home scene of a player past the guided design, the finger
//   dragging the map to and fro, so that the camera moves over the maps, their boards,
//   the level panel, the buttons and the mascot's place every frame, all drawn at the
//   screen size.
// - BM_LoadingFrame: the start scene and the loading scene, from the start until the
//   home scene is about to load, every frame drawn; BM_HomeBuildFrame: the one frame in
//   which the home scene is built.
// Both at 1080 x 1920 and 540 x 960 (a phone's density), on one thread and on two; the
// counter budget_ratio is the mean frame's time over 16.7 ms, worst_ratio the slowest's.
// - BM_HeadlessStartToHome against BM_HelpRun: a headless run of the game binary up to
//   the frame where the home screen first takes taps, against the same binary's --help;
//   ratio_to_help is their ratio.
// - BM_IdleWindowCpu: the game in its real window (on a virtual X display, SDL's silent
//   audio driver), a returning player left alone on the home screen (level 0) or on a
//   level's overview (level 1): cpu_percent is the share of one core the process takes
//   over kIdleSeconds, read from /proc, once the screen has settled. The run's script
//   waits until the home screen takes taps and the game says so in its log; the
//   benchmark watches for that line rather than guessing how long the start takes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/FrameTiming.h"
#include "bench/HomeGame.h"
#include "engine/input/InputSystem.h"
#include "framework/scenes/ESceneName.h"
#include "game/home/HomeGameManager.h"
#include "tests/platform/ChildProcess.h"
#include "tests/platform/VirtualDisplay.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

class Game {
public:
    Game(int width, int height, int threads)
        : width_(width), game_("glamoria-homeframe", width, height, threads) {}

    void Load(LFramework::ESceneName scene, int frames) {
        game_.Load(scene);
        game_.Steps(frames);
        game_.RenderEveryFrame();
    }
    bool HomeShown() const {
        const auto* home = ::Game::HomeGameManager::Instance();
        return home && home->Uncovered();
    }
    void Press() {
        Queue(::Engine::MouseButtonEvent{::Engine::MouseButton::Left, true, Finger()});
        Step();
    }
    // The finger a little further along its sweep across the map.
    void Drag() {
        phase_ += 0.05f;
        Queue(::Engine::MouseMoveEvent{Finger()});
        Step();
    }
    void Step() { game_.Step(); }

private:
    ::Engine::Vector2 Finger() const {
        const float w = static_cast<float>(width_);
        return {w * (0.5f + 0.3f * std::sin(phase_)), w * 0.9f};
    }
    void Queue(const ::Engine::InputEvent& event) {
        game_.World().Service<::Engine::InputSystem>().Queue(event);
    }

    int width_;
    Bench::HomeGame game_;
    float phase_ = 0;
};

void BM_HomeFrame(benchmark::State& state) {
    auto game =
        std::make_unique<Game>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                               static_cast<int>(state.range(2)));
    game->Load(LFramework::ESceneName::Home, 120);
    if (!game->HomeShown()) {
        state.SkipWithError("the home screen did not open: is the content built?");
        return;
    }
    game->Press();
    Bench::TimeFrames(state, [&] { game->Drag(); });
}

void BM_LoadingFrame(benchmark::State& state) {
    auto game =
        std::make_unique<Game>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                               static_cast<int>(state.range(2)));
    // The loading screen runs 5.6 s before the home scene is built beneath it (a frame of
    // its own, not counted here); the first 100 frames include the start scene's 1.5 s.
    constexpr int kLoadingFrames = 320;
    int frames = 0;
    game->Load(LFramework::ESceneName::Idle, 100);
    Bench::TimeFrames(
        state, [&] { game->Step(); },
        [&] {
            if (++frames < kLoadingFrames) return;
            frames = 0;
            // One world at a time: the old run goes before the new one starts.
            game.reset();
            game = std::make_unique<Game>(static_cast<int>(state.range(0)),
                                          static_cast<int>(state.range(1)),
                                          static_cast<int>(state.range(2)));
            game->Load(LFramework::ESceneName::Idle, 100);
        });
}

// The frame in which the home scene is built (beneath the loading screen, in the game).
void BM_HomeBuildFrame(benchmark::State& state) {
    const auto fresh = [&] {
        return std::make_unique<Game>(static_cast<int>(state.range(0)),
                                      static_cast<int>(state.range(1)),
                                      static_cast<int>(state.range(2)));
    };
    auto game = fresh();
    Bench::TimeFrames(
        state, [&] { game->Load(LFramework::ESceneName::Home, 1); },
        [&] {
            // One world at a time: the old run goes before the new one starts.
            game.reset();
            game = fresh();
        });
}

#define SIZES_AND_THREADS(name)           \
    BENCHMARK(name)                       \
        ->ArgNames({"w", "h", "threads"}) \
        ->Args({1080, 1920, 1})           \
        ->Args({1080, 1920, 2})           \
        ->Args({540, 960, 1})             \
        ->Args({540, 960, 2})             \
        ->UseManualTime()                 \
        ->Unit(benchmark::kMillisecond)   \
        ->MinTime(2.0)

SIZES_AND_THREADS(BM_HomeFrame);
SIZES_AND_THREADS(BM_LoadingFrame);
SIZES_AND_THREADS(BM_HomeBuildFrame);

// build/<preset>/bench/bench_homeframe -> build/<preset>/app/glamoria
std::string GameBinary() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
            "glamoria")
        .string();
}

double RunSeconds(const std::vector<std::string>& args) {
    const auto start = Clock::now();
    Testing::ChildProcess run(args);
    run.Wait(std::chrono::seconds(120));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The frame where the home screen first takes taps on a fresh start: 1.5 s of the start
// scene, some 10.8 s of loading, the cover's 0.25 s and the home scene's 1 s, at 60
// frames a second.
constexpr int kFramesToHome = 820;

void BM_HelpRun(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(RunSeconds({GameBinary(), "--help"}));
}
BENCHMARK(BM_HelpRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HeadlessStartToHome(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("glamoria-start-" + std::to_string(getpid()));
    double help = 0, total = 0;
    for (int i = 0; i < 5; ++i) help += RunSeconds({GameBinary(), "--help"});
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        // A later start: the first start's questions were answered.
        {
            std::ofstream prefs(data / "PlayerPrefs.json");
            prefs << R"({"Consent": 1, "AgeAsked": 1})";
        }
        const double took = RunSeconds({GameBinary(), "--headless", "--data-dir", data.string(),
                                        "--frames", std::to_string(kFramesToHome)});
        total += took;
        state.SetIterationTime(took);
    }
    state.counters["ratio_to_help"] =
        benchmark::Counter((total / static_cast<double>(state.iterations())) / (help / 5));
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessStartToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A returning player's data folder, made once: the bot plays the guided design and a
// level headless.
const std::filesystem::path& PlayedDataFolder() {
    // Removed with the folder when the benchmark program ends.
    static const Testing::TempFolder folder;
    static const std::filesystem::path data = [] {
        const std::filesystem::path played = folder.Path() / "data";
        Testing::ChildProcess bot(
            {GameBinary(), "--headless", "--bot", "--levels", "1", "--data-dir", played.string()});
        bot.Wait(std::chrono::seconds(300));
        return played;
    }();
    return data;
}

// The user and system time a process has used, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command name (in brackets, which may hold spaces): state is the
    // 3rd field of the line, utime and stime the 14th and 15th.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The line the game's script runner writes once the home screen takes taps, and how long
// the start may take to get there on a loaded machine.
constexpr std::string_view kHomeLine = "script: the home screen takes taps";
constexpr auto kHomeTimeout = std::chrono::seconds(120);
// Seconds after that until the window has gone over to its idle pace (the home's last
// motion that ends by itself, then the pause after the last input).
constexpr int kHomeSettleSeconds = 4;
// The level panel's place on the 1080 x 1920 canvas (y up), the pause before the tap and
// the seconds the level takes to open and settle after it.
constexpr int kPanelX = 540, kPanelY = 1100;
constexpr int kBeforeTapSeconds = 1;
constexpr int kLevelSettleSeconds = 8;
constexpr int kIdleSeconds = 20;

// Whether the game's log says the home screen takes taps before the time is up (or the
// game ends). The log is a file the benchmark looks at a few times a second.
bool WaitForHome(const std::filesystem::path& log, Testing::ChildProcess& game) {
    const auto deadline = Clock::now() + kHomeTimeout;
    while (Clock::now() < deadline && game.Running()) {
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        if (text.find(kHomeLine) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void BM_IdleWindowCpu(benchmark::State& state) {
    if (Testing::VirtualDisplay::FindXvfb().empty()) {
        state.SkipWithError("Xvfb is not installed (scripts/setup installs it)");
        return;
    }
    if (!std::filesystem::exists(PlayedDataFolder())) {
        state.SkipWithError("the bot could not play the guided design and a level headless");
        return;
    }
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const bool level = state.range(2) != 0;
    const std::filesystem::path run =
        std::filesystem::temp_directory_path() / ("glamoria-idle-" + std::to_string(getpid()));
    double percent = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(run);
        std::filesystem::create_directories(run);
        std::filesystem::copy(PlayedDataFolder(), run / "data",
                              std::filesystem::copy_options::recursive);
        {
            std::ofstream script(run / "idle.jsonl");
            script << "{\"action\": \"wait\", \"until\": \"home\"}\n";
            if (level) {
                script << "{\"action\": \"wait\", \"seconds\": " << kBeforeTapSeconds
                       << "}\n{\"action\": \"tap\", \"at\": [" << kPanelX << ", " << kPanelY
                       << "]}\n";
            }
            script << "{\"action\": \"wait\", \"seconds\": 600}\n";
        }
        Testing::VirtualDisplay display(width + 100, height + 100);
        Testing::ChildProcess game(
            {GameBinary(), "--window", std::to_string(width) + "x" + std::to_string(height),
             "--data-dir", (run / "data").string(), "--script", (run / "idle.jsonl").string()},
            {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"}, (run / "game.log").string());
        if (!WaitForHome(run / "game.log", game)) {
            state.SkipWithError("the home screen did not come; see the game's game.log");
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(
            level ? kBeforeTapSeconds + kLevelSettleSeconds : kHomeSettleSeconds));
        const double cpu0 = CpuSeconds(game.Pid());
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        percent = 100 * (CpuSeconds(game.Pid()) - cpu0) / wall;
        state.SetIterationTime(wall);
        if (!game.Running()) state.SkipWithError("the game ended early; see its game.log");
    }
    state.counters["cpu_percent"] = benchmark::Counter(percent);
    std::filesystem::remove_all(run);
}
BENCHMARK(BM_IdleWindowCpu)
    ->ArgNames({"w", "h", "level"})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
