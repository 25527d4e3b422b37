#pragma once
// A program run by a test or a benchmark: started with extra environment variables, its
// output sent to a file, waited for with a time limit, signalled, and stopped if still
// running when the object goes.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Testing {

class ChildProcess {
public:
    // env entries are NAME=value and replace the inherited ones of that name. The child
    // inherits every descriptor not marked close-on-exec (a pipe it reports through).
    // An empty folder: the child starts in the caller's working folder.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                 const std::string& outputFile = "/dev/null", const std::string& folder = {}) {
        std::vector<std::string> environment = env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            bool replaced = false;
            for (const std::string& own : env) replaced = replaced || own.starts_with(name + "=");
            if (!replaced) environment.push_back(entry);
        }
        std::vector<char*> args, envp;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        const int failed =
            posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) throw std::runtime_error("cannot start " + argv[0]);
    }
    // A child still running is asked to end (so a server cleans up after itself), and
    // killed if it has not within two seconds.
    ~ChildProcess() {
        if (Poll()) return;
        kill(pid_, SIGTERM);
        if (!Wait(std::chrono::seconds(2))) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The program on the PATH, or empty when it is not installed.
    static std::string Find(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::stringstream dirs(path ? path : "");
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            const std::filesystem::path candidate = std::filesystem::path(dir) / program;
            if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        }
        return {};
    }

    pid_t Pid() const { return pid_; }
    void Signal(int signal) const { kill(pid_, signal); }

    bool Running() { return !Poll(); }

    // The exit code (128 + the signal for a killed child), waiting as long as it takes.
    // The wait blocks rather than polls, so the moment of the end is the moment it returns.
    int Finish() {
        if (exitCode_) return *exitCode_;
        int status = 0;
        while (waitpid(pid_, &status, 0) != pid_) {
            if (errno != EINTR) throw std::runtime_error("cannot wait for the child");
        }
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return *exitCode_;
    }

    // The exit code (128 + the signal for a killed child), or nothing on time-out.
    std::optional<int> Wait(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!Poll()) {
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return exitCode_;
    }

private:
    bool Poll() {
        if (exitCode_) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    pid_t pid_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace Testing
