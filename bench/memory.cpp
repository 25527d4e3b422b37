// Peak memory of the game playing: the bot plays N levels one after the other in one
// headless process, from a fresh data folder (the guided first design comes first), and
// the counter peak_rss_mb is the process's largest resident set (the kernel's own
// high-water mark, ru_maxrss, read when it ends). Ten and sixty levels against one show
// whether anything grows from level to level. Each run plays a whole session, so one
// iteration a run is enough: the figure is the kernel's, not a timing.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// build/<preset>/bench/bench_memory -> build/<preset>/app/glamoria
std::filesystem::path GameBinary() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
           "glamoria";
}

// The game's peak resident set in MiB after the bot played `levels` levels; negative when
// it could not be started or did not end well.
double PeakRssMiB(int levels) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("glamoria-memory-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const std::vector<std::string> argv = {
        GameBinary().string(),  "--headless", "--bot",      "--levels",
        std::to_string(levels), "--data-dir", data.string()};
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    double peak = -1;
    if (!failed) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            peak = static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss counts KiB
    }
    std::filesystem::remove_all(data);
    return peak;
}

void BM_BotPeakRss(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    double peak = -1;
    for (auto _ : state) peak = PeakRssMiB(levels);
    if (peak < 0) state.SkipWithError("the game did not play to the end");
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_BotPeakRss)->Arg(1)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
