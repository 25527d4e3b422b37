#pragma once
// The local notifications backend: the pending notifications are kept as a schedule in
// the data folder (so a later start still knows them), and each one is handed to the
// desktop's notifier once it is due while the game runs. Without a notifier they stay
// in the schedule, unshown. The desktop asks no permission, so it is always granted.
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/services/NotificationCenter.h"

namespace Engine {

// Puts one notification on the screen; false when that failed.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual bool Show(const std::string& title, const std::string& body) = 0;
};

class NotificationSchedule : public NotificationBackend {
public:
    static constexpr std::string_view kFileName = "Notifications.json";

    // `notifier` may be null: there is none on this desktop.
    explicit NotificationSchedule(std::unique_ptr<DesktopNotifier> notifier);

    void CancelAll() override;
    void Schedule(const ScheduledNotification& notification) override;
    bool IsPermissionGranted() const override { return true; }
    void RequestPermission(std::function<void(bool granted)> onAnswer) override;
    void DeliverDue(std::chrono::system_clock::time_point now) override;

    // The pending notifications, earliest first, as stored.
    const std::vector<ScheduledNotification>& Pending();

private:
    void LoadOnce();
    void Save() const;

    std::unique_ptr<DesktopNotifier> notifier_;
    std::vector<ScheduledNotification> pending_;
    bool loaded_ = false;
};

}  // namespace Engine
