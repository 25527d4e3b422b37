// Every start cancels the earlier notifications and schedules the configured list again,
// two seconds after the first frame, each at its day and local time of day.
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/services/NotificationCenter.h"
#include "game/services/HandleNotification.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using Clock = std::chrono::system_clock;
using Game::HandleNotification;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records what the game asked of the notifications package.
class RecordingNotifications : public Engine::NotificationBackend {
public:
    // The lists belong to the fixture, because the notification center takes ownership of this
    // object and the test still has to read what was recorded.
    RecordingNotifications(std::vector<std::string>& calls,
                           std::vector<Engine::ScheduledNotification>& scheduled, bool grant)
        : calls_(calls), scheduled_(scheduled), grant_(grant) {}

    void CancelAll() override { calls_.push_back("cancel"); }
    // Writes to both lists: calls_ shares one sequence with CancelAll() and so shows the order,
    // while scheduled_ keeps the whole notification for checks of its time and body.
    void Schedule(const Engine::ScheduledNotification& notification) override {
        calls_.push_back("schedule " + notification.title);
        scheduled_.push_back(notification);
    }
    bool IsPermissionGranted() const override { return grant_; }
    // Answers before it returns, so a test can check the outcome at once without stepping frames.
    void RequestPermission(std::function<void(bool)> onAnswer) override { onAnswer(grant_); }

private:
    std::vector<std::string>& calls_;
    std::vector<Engine::ScheduledNotification>& scheduled_;
    bool grant_;
};

Game::PushInfor At(int day, int hour, int minutes) {
    Game::PushInfor push;
    push.Day = day;
    push.Hour = hour;
    push.Minutes = minutes;
    return push;
}

// A local date and time as a time point.
Clock::time_point Local(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    // With 0, a summer time could come out an hour off.
    local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local));
}

TEST(NotificationFireTime, DayAndTimeOfDayCountFromTodaysDate) {
    struct Case {
        Game::PushInfor push;
        Clock::time_point now, expected;
    };
    // The day counts calendar dates and not spans of 24 hours: day 1 at 20:00 gives the same
    // moment whether it is asked at 9:15 or at 23:59 the day before. Three days after 30 December
    // crosses both the month and the year, to 2 January.
    const Case cases[] = {
        {At(1, 20, 0), Local(2026, 3, 10, 9, 15), Local(2026, 3, 11, 20, 0)},
        {At(1, 20, 0), Local(2026, 3, 10, 23, 59), Local(2026, 3, 11, 20, 0)},
        {At(3, 7, 30), Local(2026, 12, 30, 12, 0), Local(2027, 1, 2, 7, 30)},
        // Today's time already gone: scheduled in the past, as computed.
        {At(0, 8, 0), Local(2026, 6, 1, 10, 0), Local(2026, 6, 1, 8, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HandleNotification::FireTime(c.push, c.now), c.expected);
    }
}

class HandleNotificationTest : public Testing::TestWorld {
protected:
    // Writes a list of two notifications, loads it as the game does, and installs the recording
    // backend before the component exists. No frame is stepped here, so the caller decides how
    // much of the delay passes.
    HandleNotification* Place(bool grant = true) {
        content.Put("Notifications/NotificationConfigSO.json",
                    nlohmann::json{{"pushInfors",
                                    {{{"Day", 1}, {"Hour", 20}, {"Minutes", 0}, {"Title", "A"}},
                                     {{"Day", 3}, {"Hour", 9}, {"Minutes", 5}, {"Title", "B"}}}}}
                        .dump());
        // Has to come before Load(), which finds the list by its path within the content folder.
        Engine::Resources::SetContentFolder(content.Path());
        Game::ContentProblems problems;
        auto config =
            Game::NotificationConfigSO::Load("Notifications/NotificationConfigSO", problems);
        EXPECT_TRUE(problems.Empty());
        world().Service<Engine::NotificationCenter>().SetBackend(
            std::make_unique<RecordingNotifications>(calls, scheduled, grant));
        auto* handle =
            Engine::GameObject::Create("Notifications")->AddComponent<HandleNotification>();
        // Set after AddComponent() but before any frame runs, in time for the scheduling two
        // seconds later.
        handle->dataSO = config;
        return handle;
    }

    Testing::TempFolder content;
    std::vector<std::string> calls;
    std::vector<Engine::ScheduledNotification> scheduled;
};

TEST_F(HandleNotificationTest, TwoSecondsAfterStartCancelsThenSchedulesTheListInOrder) {
    Place();
    StepSeconds(1.9f);
    EXPECT_THAT(calls, IsEmpty());
    // The game reads the clock itself somewhere in the next step. If midnight passes meanwhile,
    // the expected date moves by a day, so the times computed from before and from after are both
    // accepted.
    const Clock::time_point before = Clock::now();
    StepSeconds(0.2f);
    const Clock::time_point after = Clock::now();
    EXPECT_THAT(calls, ElementsAre("cancel", "schedule A", "schedule B"));
    ASSERT_EQ(scheduled.size(), 2u);
    const Game::PushInfor tomorrowAtEight = At(1, 20, 0);
    EXPECT_TRUE(scheduled[0].fireAt == HandleNotification::FireTime(tomorrowAtEight, before) ||
                scheduled[0].fireAt == HandleNotification::FireTime(tomorrowAtEight, after));
    // The configured entry has no body text, which gives an empty body and not an error.
    EXPECT_EQ(scheduled[0].body, "");
    // Three more seconds bring no further call: the list is scheduled once per start.
    StepSeconds(3.0f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(HandleNotificationTest, PermissionCallbackRunsOnlyWhenAllowed) {
    // Each round places a new component and replaces the backend, so the second round sees the
    // refusal and counts from zero.
    for (const bool grant : {true, false}) {
        HandleNotification* handle = Place(grant);
        int completed = 0;
        handle->RequestPermision([&] { ++completed; });
        EXPECT_EQ(handle->IsPermissionGranted(), grant);
        EXPECT_EQ(completed, grant ? 1 : 0);
    }
}

}  // namespace
