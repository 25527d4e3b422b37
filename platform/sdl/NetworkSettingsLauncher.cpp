#include "platform/sdl/NetworkSettingsLauncher.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace Engine {

namespace {

// In order of preference; each opens straight onto the network settings.
const std::vector<SettingsProgram>& KnownPrograms() {
    static const std::vector<SettingsProgram> programs = {
        {"gnome-control-center", {"network"}},
        {"systemsettings", {"kcm_networkmanagement"}},
        {"nm-connection-editor", {}},
    };
    return programs;
}

bool IsProgram(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
#if defined(__linux__)
    return ::access(file.c_str(), X_OK) == 0;
#else
    return true;
#endif
}

}  // namespace

std::optional<SettingsProgram> FindNetworkSettingsProgram(const std::string& searchPath) {
    std::vector<std::filesystem::path> folders;
    std::stringstream list(searchPath);
    for (std::string folder; std::getline(list, folder, ':');) {
        // Only absolute folders: a relative one would look in whatever folder the game
        // was started from.
        if (!folder.empty() && folder.front() == '/') folders.emplace_back(folder);
    }
    for (const SettingsProgram& known : KnownPrograms()) {
        for (const std::filesystem::path& folder : folders) {
            const std::filesystem::path file = folder / known.path;
            if (IsProgram(file)) return SettingsProgram{file.string(), known.arguments};
        }
    }
    return std::nullopt;
}

bool StartDetached(const SettingsProgram& program) {
#if defined(__linux__)
    // Everything the child needs is made before the fork: between fork and exec only
    // async-signal-safe calls are allowed in a process with threads.
    std::vector<std::string> words{program.path};
    words.insert(words.end(), program.arguments.begin(), program.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The child starts the program from a grandchild and ends at once, so the program
    // belongs to init and the game has only the short-lived child to reap. A pipe closed
    // on exec tells whether the program started: it reads empty when it did.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(argv[0], argv.data());
            const char failed = 1;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &failed, 1);
            ::_exit(127);
        }
        if (grandchild < 0) {
            const char failed = 1;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &failed, 1);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    char failed = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &failed, 1);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    return got == 0;
#else
    (void)program;
    return false;
#endif
}

bool OpenDesktopNetworkSettings() {
    const char* path = std::getenv("PATH");
    const std::optional<SettingsProgram> program = FindNetworkSettingsProgram(path ? path : "");
    if (!program) {
        Log::Message("device: no network settings program to open");
        return false;
    }
    if (StartDetached(*program)) return true;
    Log::Warning("device: could not start {}", program->path);
    return false;
}

}  // namespace Engine
