/*
 * Finds the notifier program along PATH and starts it as a child process for a notification,
 * without waiting for it to end. The ids of started children are kept in running_ and collected on
 * the next Show or on destruction, so finished ones do not pile up as zombies.
 */
#include "engine/services/NotificationDesktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

extern char** environ;

namespace Engine {

namespace {

constexpr std::string_view kProgramName = "notify-send";

}  // namespace

std::unique_ptr<DesktopNotifier> NotificationDesktop::FindNotifier() {
    const char* path = std::getenv("PATH");
    if (!path) return nullptr;
    std::string_view folders(path);
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // The last folder has no colon after it, which empties the rest and ends the loop.
        folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
        // Only absolute folders: the current folder (empty or relative entries) is never
        // searched, so a file dropped there cannot pose as the notifier.
        if (folder.empty() || folder.front() != '/') continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / kProgramName;
        // The first executable match wins, so PATH order decides.
        if (::access(candidate.c_str(), X_OK) == 0) {
            return std::make_unique<NotificationDesktop>(candidate);
        }
    }
    return nullptr;
}

NotificationDesktop::NotificationDesktop(std::filesystem::path program)
    : program_(std::move(program)) {}

NotificationDesktop::~NotificationDesktop() {
    // Does not block: a notifier still running at this point is left to finish by itself.
    ReapFinished();
}

bool NotificationDesktop::Show(const std::string& title, const std::string& body) {
    ReapFinished();
    std::string programArg = program_.string();
    std::string appName = "--app-name=Glamoria";
    // Ends the options, so a title such as "-5 gems" is taken as text.
    std::string endOfOptions = "--";
    // argv needs writable character arrays, so the const strings are copied.
    std::string titleArg = title;
    std::string bodyArg = body;
    char* argv[] = {programArg.data(), appName.data(), endOfOptions.data(),
                    titleArg.data(),   bodyArg.data(), nullptr};
    pid_t child = 0;
    // Success means the program was started, not that the notification appeared.
    if (::posix_spawn(&child, program_.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    running_.push_back(child);
    return true;
}

void NotificationDesktop::ReapFinished() {
    // waitpid gives 0 while the child runs, its id once it has ended and -1 on an error; the last
    // two both drop the entry.
    std::erase_if(running_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace Engine
