#pragma once
// Local notifications: messages the device shows at a set time, also while the game is
// not running. The world starts with the local schedule (NotificationSchedule) in the
// data folder and no notifier, so tests and scripted runs never reach the desktop; the
// app adds the desktop's notifier, and a real notifications SDK can take its place.
//
//   Engine::NotificationCenter::Current().Backend().Schedule({title, body, fireAt});
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class World;

struct ScheduledNotification {
    std::string title;
    std::string body;
    std::chrono::system_clock::time_point fireAt;
};

class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;

    // Removes every notification scheduled earlier and not yet shown.
    virtual void CancelAll() = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual bool IsPermissionGranted() const = 0;
    // `onAnswer` gets whether the player allows notifications.
    virtual void RequestPermission(std::function<void(bool granted)> onAnswer) = 0;
    // Shows what is due by `now`, for backends that the running game has to drive.
    virtual void DeliverDue(std::chrono::system_clock::time_point /*now*/) {}
};

class NotificationCenter {
public:
    explicit NotificationCenter(World& world);
    ~NotificationCenter();

    static NotificationCenter& Current();

    NotificationBackend& Backend() { return *backend_; }
    void SetBackend(std::unique_ptr<NotificationBackend> backend) { backend_ = std::move(backend); }
    // The local schedule, shown through the desktop's notifier when there is one.
    void UseDesktopNotifier();

private:
    std::unique_ptr<NotificationBackend> backend_;
};

}  // namespace Engine
