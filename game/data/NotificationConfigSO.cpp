/*
 * Loads the list of local notifications and checks the time fields of its entries. Load turns the
 * file's list into PushInfor records through PushInfor::Read, and Main gets the game's shared plan
 * through MainContent.
 */
#include "game/data/NotificationConfigSO.h"

#include <fmt/format.h>

#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"
#include "game/data/MainContent.h"

namespace Game {

namespace {

// Both bounds are inclusive. An Hour of 24 is reported as "24 is outside 0..23" but still returned
// unchanged, so reading continues. A missing node skips the range message.
int ReadInRange(const Engine::ContentNode& node, int low, int high) {
    const int value = node.Int();
    if (!node.IsMissing() && (value < low || value > high)) {
        node.Fail(fmt::format("{} is outside {}..{}", value, low, high));
    }
    return value;
}

}  // namespace

PushInfor PushInfor::Read(const Engine::ContentNode& node) {
    PushInfor push;
    push.Day = ReadInRange(node["Day"], 0, 365);
    push.Hour = ReadInRange(node["Hour"], 0, 23);
    push.Minutes = ReadInRange(node["Minutes"], 0, 59);
    push.Title = node["Title"].String("");
    push.Description = node["Description"].String("");
    return push;
}

std::shared_ptr<const NotificationConfigSO> NotificationConfigSO::Main() {
    return MainContent<NotificationConfigSO>();
}

std::shared_ptr<NotificationConfigSO> NotificationConfigSO::Load(std::string_view resourcePath,
                                                                 ContentProblems& problems) {
    auto config = std::make_shared<NotificationConfigSO>();
    config->pushInfors =
        ReadContentFile(resourcePath, problems, [](const Engine::ContentNode& root) {
            return ReadList<PushInfor>(root["pushInfors"], &PushInfor::Read);
        });
    return config;
}

}  // namespace Game
