/*
 * Keeps pending notifications in memory and mirrors them to a JSON file in the data folder. The
 * file is read on first use, and each change rewrites it whole. Schedule inserts by fire time, and
 * DeliverDue relies on that order to take the due entries from the front, hand them to the
 * notifier and drop them.
 */
#include "engine/services/NotificationSchedule.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "engine/storage/DataFolder.h"

namespace Engine {

namespace {

using Clock = std::chrono::system_clock;

// Drops the fraction of a second, so an entry read back from the file can be due slightly earlier
// than the time first given.
std::int64_t ToUnixSeconds(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

Clock::time_point FromUnixSeconds(std::int64_t seconds) {
    return Clock::time_point(std::chrono::seconds(seconds));
}

std::vector<ScheduledNotification> ParseSchedule(std::string_view text) {
    std::vector<ScheduledNotification> schedule;
    const JsonResult parsed = ParseJson(text, NotificationSchedule::kFileName);
    const nlohmann::json& document = parsed.value;
    if (!parsed.Ok() || !document.is_array()) {
        Log::Warning("notifications: {} is not a list; starting with an empty schedule",
                     parsed.Ok() ? std::string(NotificationSchedule::kFileName) : parsed.error);
        return schedule;
    }
    for (const nlohmann::json& entry : document) {
        // The object check comes first because value() throws on other types. A missing field
        // yields null, which fails its type check, so the lookups below always find their keys.
        if (!entry.is_object() || !entry.value("title", nlohmann::json()).is_string() ||
            !entry.value("body", nlohmann::json()).is_string() ||
            !entry.value("fireAt", nlohmann::json()).is_number_integer()) {
            Log::Warning("notifications: skipping a malformed entry of {}",
                         NotificationSchedule::kFileName);
            continue;
        }
        schedule.push_back({entry["title"].get<std::string>(), entry["body"].get<std::string>(),
                            FromUnixSeconds(entry["fireAt"].get<std::int64_t>())});
    }
    return schedule;
}

}  // namespace

NotificationSchedule::NotificationSchedule(std::unique_ptr<DesktopNotifier> notifier)
    : notifier_(std::move(notifier)) {}

void NotificationSchedule::LoadOnce() {
    if (loaded_) return;
    // Set before reading, so a failed read is not repeated and later calls cannot overwrite
    // pending_ with the file's content. A missing file just means an empty schedule.
    loaded_ = true;
    const ReadResult file = DataFolder::Read(kFileName);
    if (file.Ok()) {
        pending_ = ParseSchedule(file.Text());
    } else if (file.status == ReadStatus::Unreadable) {
        Log::Warning("notifications: {}", file.error);
    }
}

void NotificationSchedule::Save() const {
    nlohmann::json document = nlohmann::json::array();
    for (const ScheduledNotification& entry : pending_) {
        document.push_back({{"title", entry.title},
                            {"body", entry.body},
                            {"fireAt", ToUnixSeconds(entry.fireAt)}});
    }
    // Invalid UTF-8 in a title or body is replaced; the default handler would throw instead.
    const WriteResult written = DataFolder::Write(
        kFileName, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!written.Ok()) Log::Warning("notifications: {}", written.Error());
}

const std::vector<ScheduledNotification>& NotificationSchedule::Pending() {
    LoadOnce();
    return pending_;
}

void NotificationSchedule::CancelAll() {
    // Marks the file as read, so a later LoadOnce cannot bring cancelled entries back even if Save
    // fails.
    LoadOnce();
    pending_.clear();
    Save();
}

void NotificationSchedule::Schedule(const ScheduledNotification& notification) {
    LoadOnce();
    // Finds the first entry that fires strictly later, so equal times keep the order they were
    // scheduled in: adding 200 to 100, 200, 300 puts it just before 300.
    const auto later =
        std::upper_bound(pending_.begin(), pending_.end(), notification.fireAt,
                         [](Clock::time_point fireAt, const ScheduledNotification& entry) {
                             return fireAt < entry.fireAt;
                         });
    pending_.insert(later, notification);
    Save();
}

void NotificationSchedule::RequestPermission(std::function<void(bool granted)> onAnswer) {
    // The answer arrives before this method returns.
    if (onAnswer) onAnswer(true);
}

void NotificationSchedule::DeliverDue(Clock::time_point now) {
    if (!notifier_) return;
    LoadOnce();
    // An entry due exactly now counts as due: with 100, 200, 300 and now at 200, the first two are
    // shown and 300 stays.
    const auto firstLater =
        std::find_if(pending_.begin(), pending_.end(),
                     [now](const ScheduledNotification& entry) { return entry.fireAt > now; });
    // Nothing is due, so the file is not rewritten.
    if (firstLater == pending_.begin()) return;
    for (auto entry = pending_.begin(); entry != firstLater; ++entry) {
        if (!notifier_->Show(entry->title, entry->body)) {
            Log::Warning("notifications: the desktop notifier did not show '{}'", entry->title);
        }
    }
    // Entries the notifier failed to show are removed too, so each is tried once and not again on
    // the next call.
    pending_.erase(pending_.begin(), firstLater);
    Save();
}

}  // namespace Engine
