// The local notifications: a schedule kept in the data folder, shown through the
// desktop's notifier once due, and the notifier run without a shell.
#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/NotificationDesktop.h"
#include "engine/services/NotificationSchedule.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Clock = std::chrono::system_clock;

namespace {

struct Shown {
    std::string title;
    std::string body;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Records into a vector that belongs to the fixture, because the schedule takes ownership of its
// notifier and the test keeps no pointer to it. The vector must outlive the schedule.
class RecordingNotifier : public Engine::DesktopNotifier {
public:
    explicit RecordingNotifier(std::vector<Shown>& shown) : shown_(shown) {}
    bool Show(const std::string& title, const std::string& body) override {
        shown_.push_back({title, body});
        return true;
    }

private:
    std::vector<Shown>& shown_;
};

class NotificationScheduleTest : public ::testing::Test {
protected:
    // Each call builds a new schedule over the same data folder, which is how the tests imitate a
    // restart. Whatever any of them shows is collected in the one shown vector.
    Engine::NotificationSchedule MakeSchedule() {
        return Engine::NotificationSchedule(std::make_unique<RecordingNotifier>(shown));
    }

    Testing::TempDataFolder folder;
    std::vector<Shown> shown;
    // Fire times are offsets from this fixed instant, and DeliverDue is told the time, so no
    // result depends on the real clock.
    const Clock::time_point start = Clock::from_time_t(1'800'000'000);
};

// Takes an rvalue so that a test can pass MakeSchedule() directly. The titles keep the order
// Pending gives, so a comparison checks the sorting as well.
std::vector<std::string> Titles(Engine::NotificationSchedule&& schedule) {
    std::vector<std::string> titles;
    for (const auto& entry : schedule.Pending()) titles.push_back(entry.title);
    return titles;
}

TEST_F(NotificationScheduleTest, KeptEarliestFirstAcrossStartsAndCancelledAsAWhole) {
    {
        // The scope destroys this schedule, so later ones can know the entries only from the file.
        // The later entry is added first, which shows that the order comes from the fire time and
        // not from insertion.
        Engine::NotificationSchedule schedule = MakeSchedule();
        schedule.Schedule({"week", "b", start + std::chrono::days(7)});
        schedule.Schedule({"tomorrow", "a", start + std::chrono::days(1)});
    }
    Engine::NotificationSchedule later = MakeSchedule();
    EXPECT_THAT(Titles(std::move(later)), ElementsAre("tomorrow", "week"));
    Engine::NotificationSchedule third = MakeSchedule();
    EXPECT_EQ(third.Pending().front().fireAt, start + std::chrono::days(1));
    third.CancelAll();
    // The cancellation must reach the file too, or this new schedule would bring both entries
    // back.
    EXPECT_THAT(Titles(MakeSchedule()), IsEmpty());
}

TEST_F(NotificationScheduleTest, ShowsWhatIsDueOnceAndKeepsTheRest) {
    Engine::NotificationSchedule schedule = MakeSchedule();
    // One entry lies before the delivery time, one exactly on it and one a second after. The exact
    // match counts as due, so "now" is shown and "later" stays.
    schedule.Schedule({"past", "p", start - std::chrono::hours(1)});
    schedule.Schedule({"now", "n", start});
    schedule.Schedule({"later", "l", start + std::chrono::seconds(1)});
    schedule.DeliverDue(start);
    // A repeated delivery at the same instant must add nothing. If shown entries were kept, the
    // vector would hold four items instead of two.
    schedule.DeliverDue(start);
    EXPECT_THAT(shown, ElementsAre(Shown{"past", "p"}, Shown{"now", "n"}));
    EXPECT_THAT(Titles(MakeSchedule()), ElementsAre("later"));
}

TEST_F(NotificationScheduleTest, WithoutANotifierNothingIsShownOrDropped) {
    Engine::NotificationSchedule schedule(nullptr);
    schedule.Schedule({"due", "d", start});
    schedule.DeliverDue(start + std::chrono::hours(1));
    // The entry is an hour overdue and still pending: without a notifier, delivery must not use it
    // up.
    EXPECT_THAT(Titles(std::move(schedule)), ElementsAre("due"));
}

TEST_F(NotificationScheduleTest, AMalformedFileCountsAsEmptyAndBadEntriesAreSkipped) {
    folder.Put(std::string(Engine::NotificationSchedule::kFileName), "{not json");
    EXPECT_THAT(Titles(MakeSchedule()), IsEmpty());
    // This is valid JSON in which only the first entry is usable: the second has a number for its
    // title and lacks the other fields, and the third is no object. Bad neighbours must not cost
    // the good entry.
    folder.Put(std::string(Engine::NotificationSchedule::kFileName),
               R"([{"title": "ok", "body": "b", "fireAt": 5}, {"title": 3}, 7])");
    EXPECT_THAT(Titles(MakeSchedule()), ElementsAre("ok"));
}

TEST_F(NotificationScheduleTest, PermissionIsGrantedAtOnce) {
    Engine::NotificationSchedule schedule = MakeSchedule();
    // Starts empty so that a callback that did not run can be told from one that answered false.
    std::optional<bool> answer;
    schedule.RequestPermission([&](bool granted) { answer = granted; });
    EXPECT_TRUE(schedule.IsPermissionGranted());
    EXPECT_EQ(answer, true);
}

// A PATH holding only a stand-in notify-send that writes each argument on a line.
class DesktopNotifierTest : public ::testing::Test {
protected:
    DesktopNotifierTest() {
        // PATH is copied because the pointer from getenv may not stay valid once setenv replaces
        // the value.
        if (const char* path = ::getenv("PATH")) oldPath = path;
        // The script writes beside itself, to notify-send.out, where WaitForArguments looks. It
        // needs the executable bit to be run. PATH starts with an empty and a relative entry, so
        // the search has to get past both to reach this folder.
        bin.Put("notify-send",
                "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.out\"\n");
        ::chmod((bin.Path() / "notify-send").c_str(), 0755);
        ::setenv("PATH", (std::string(":relative/bin:") + bin.Path().string()).c_str(), 1);
    }
    ~DesktopNotifierTest() override {
        if (oldPath) ::setenv("PATH", oldPath->c_str(), 1);
    }

    // The script runs as a process of its own and may finish after Show returns, so this polls up
    // to 500 times, 10 ms apart, about five seconds. Fewer than four lines means the output is not
    // complete yet. A timeout gives an empty list, which fails the caller's comparison.
    std::vector<std::string> WaitForArguments() const {
        const auto output = bin.Path() / "notify-send.out";
        for (int attempt = 0; attempt < 500; ++attempt) {
            std::ifstream file(output);
            std::vector<std::string> lines;
            for (std::string line; std::getline(file, line);) lines.push_back(line);
            if (lines.size() >= 4) return lines;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

    Testing::TempFolder bin;
    std::optional<std::string> oldPath;
};

TEST_F(DesktopNotifierTest, TextReachesTheNotifierAsPlainArguments) {
    std::unique_ptr<Engine::DesktopNotifier> notifier = Engine::NotificationDesktop::FindNotifier();
    ASSERT_NE(notifier, nullptr);
    // The title begins like an option and contains shell syntax. It must arrive unchanged behind
    // the "--" that ends the options, and its touch command must not run, which the check for the
    // file pwned confirms.
    const std::string title = "-u critical $(touch pwned); `id`";
    EXPECT_TRUE(notifier->Show(title, "it's \"quoted\" | cat"));
    EXPECT_THAT(WaitForArguments(),
                ElementsAre("--app-name=Glamoria", "--", title, "it's \"quoted\" | cat"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopNotifierTest, NoneWhenThePathHasNoNotifier) {
    ::setenv("PATH", "", 1);
    // An empty PATH hides even the fixture's script. The answer is then null, which
    // NotificationSchedule accepts as having no notifier.
    EXPECT_EQ(Engine::NotificationDesktop::FindNotifier(), nullptr);
}

}  // namespace
