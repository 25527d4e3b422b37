#pragma once
// The local notifications of the game. Every start, two seconds after the component's
// first frame, it cancels what an earlier start scheduled and schedules the configured
// list again relative to now: each entry `Day` days from today's date at
// `Hour`:`Minutes`:00 local time. An entry whose time today has already passed is
// scheduled in the past; the notifications backend decides what to do with it.
#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/data/NotificationConfigSO.h"

namespace Game {

class HandleNotification : public Engine::Component {
public:
    using Clock = std::chrono::system_clock;
    static constexpr float kInitializeDelaySeconds = 2.0f;

    // Set on the scene object.
    std::shared_ptr<const NotificationConfigSO> dataSO;

    void Initialize();
    void SendNotification();
    bool IsPermissionGranted() const;
    // `onComplete` runs only when the player allows notifications.
    void RequestPermision(std::function<void()> onComplete);

    // When `push` fires for a start at `now`.
    static Clock::time_point FireTime(const PushInfor& push, Clock::time_point now);

protected:
    void Start() override;
    // The local backend shows what came due while the game runs.
    void Update() override;

private:
    Engine::Routine IEInitializeAfterDelay();
};

}  // namespace Game
