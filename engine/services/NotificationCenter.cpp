/*
 * Owns the notification backend, starting with a schedule that has no notifier and so shows
 * nothing.
 */
#include "engine/services/NotificationCenter.h"

#include "engine/core/World.h"
#include "engine/services/NotificationDesktop.h"
#include "engine/services/NotificationSchedule.h"

namespace Engine {

NotificationCenter::NotificationCenter(World& /*world*/)
    : backend_(std::make_unique<NotificationSchedule>(nullptr)) {}

NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::UseDesktopNotifier() {
    // Destroys the previous backend, so references obtained from Backend() must be fetched again.
    // FindNotifier may give null.
    backend_ = std::make_unique<NotificationSchedule>(NotificationDesktop::FindNotifier());
}

NotificationCenter& NotificationCenter::Current() {
    return World::Current().Service<NotificationCenter>();
}

}  // namespace Engine
