/*
 * Schedules the configured local notifications and hands over due ones while the game runs. After
 * the start delay Initialize clears the backend and SendNotification gives it one entry per
 * PushInfor, timed by FireTime, while Update polls the backend. The schedule lives in the backend,
 * not here.
 */
#include "game/services/HandleNotification.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/services/NotificationCenter.h"

namespace Game {

void HandleNotification::Start() {
    StartCoroutine(IEInitializeAfterDelay());
}

Engine::Routine HandleNotification::IEInitializeAfterDelay() {
    co_await Engine::WaitForSeconds{kInitializeDelaySeconds};
    Initialize();
}

void HandleNotification::Update() {
    Engine::NotificationCenter::Current().Backend().DeliverDue(Clock::now());
}

void HandleNotification::Initialize() {
    // Cancelling first keeps repeated starts from piling up duplicates. It happens even when
    // dataSO is missing, which then leaves nothing scheduled.
    Engine::NotificationCenter::Current().Backend().CancelAll();
    SendNotification();
}

void HandleNotification::SendNotification() {
    if (!dataSO) {
        Engine::Log::Warning("notifications: no notification plan; nothing scheduled");
        return;
    }
    Engine::NotificationBackend& backend = Engine::NotificationCenter::Current().Backend();
    // One reading of the clock serves the whole list, so the entries count from the same day even
    // around midnight.
    const Clock::time_point now = Clock::now();
    for (const PushInfor& push : dataSO->PushInfors()) {
        backend.Schedule({push.Title, push.Description, FireTime(push, now)});
    }
}

bool HandleNotification::IsPermissionGranted() const {
    return Engine::NotificationCenter::Current().Backend().IsPermissionGranted();
}

void HandleNotification::RequestPermision(std::function<void()> onComplete) {
    Engine::NotificationCenter::Current().Backend().RequestPermission(
        [onComplete = std::move(onComplete)](bool granted) {
            if (granted && onComplete) onComplete();
        });
}

// With now at 30 January 18:00 and Day 2, Hour 9, Minutes 30, tm_mday becomes 32 and the result is
// 1 February 09:30:00.
HandleNotification::Clock::time_point HandleNotification::FireTime(const PushInfor& push,
                                                                   Clock::time_point now) {
    const std::time_t nowSeconds = Clock::to_time_t(now);
    std::tm local{};
    localtime_r(&nowSeconds, &local);
    // mktime normalises the day past the month's end and finds the offset in force on
    // that date, so a change of summer time in between is taken into account.
    local.tm_mday += push.Day;
    local.tm_hour = push.Hour;
    local.tm_min = push.Minutes;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local));
}

}  // namespace Game
