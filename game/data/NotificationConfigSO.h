#pragma once
// The local notifications scheduled at every start: for each entry, a title and a text
// shown `Day` days from today at `Hour`:`Minutes`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentReader.h"
#include "game/data/ContentProblems.h"

namespace Game {

struct PushInfor {
    int Day = 0;
    int Hour = 0;
    int Minutes = 0;
    std::string Title;
    std::string Description;

    static PushInfor Read(const Engine::ContentNode& node);
};

class NotificationConfigSO {
public:
    // Where the game's notification plan lives.
    static constexpr std::string_view kResourcePath = "Notifications/NotificationConfigSO";

    // The game's plan, loaded once; none (logged) while it cannot be loaded.
    static std::shared_ptr<const NotificationConfigSO> Main();

    const std::vector<PushInfor>& PushInfors() const { return pushInfors; }

    static std::shared_ptr<NotificationConfigSO> Load(std::string_view resourcePath,
                                                      ContentProblems& problems);

private:
    std::vector<PushInfor> pushInfors;
};

}  // namespace Game
