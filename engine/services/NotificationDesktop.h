#pragma once
// The desktop's notifier: `notify-send`, when it is installed. Each notification runs it
// as a child process with the title and text as separate arguments (never through a
// shell), so nothing in them can change what runs.
#include <filesystem>
#include <memory>
#include <vector>

#include <sys/types.h>

#include "engine/services/NotificationSchedule.h"

namespace Engine {

class NotificationDesktop : public DesktopNotifier {
public:
    // `notify-send` found in the PATH, or null when there is none.
    static std::unique_ptr<DesktopNotifier> FindNotifier();

    explicit NotificationDesktop(std::filesystem::path program);
    ~NotificationDesktop() override;

    bool Show(const std::string& title, const std::string& body) override;

private:
    // Collects the children that have finished.
    void ReapFinished();

    std::filesystem::path program_;
    std::vector<pid_t> running_;
};

}  // namespace Engine
