#pragma once
// All home maps with their boards, in real-index order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentProblems.h"
#include "game/data/ContentWrites.h"
#include "game/data/MapDataSO.h"

namespace Game {

class MapConfigSO {
public:
    // Where the game's maps are listed.
    static constexpr std::string_view kResourcePath = "Maps/MapConfigSO";

    explicit MapConfigSO(std::string resourcePath = {}) : resourcePath_(std::move(resourcePath)) {}

    // The game's maps, loaded once; none (logged) while they cannot be loaded.
    static std::shared_ptr<const MapConfigSO> Main();

    const std::vector<MapDataPtr>& AllMap() const { return allMap; }
    void SetAllMap(std::vector<MapDataPtr> maps) { allMap = std::move(maps); }

    const std::string& ResourcePath() const { return resourcePath_; }

    // Reads the list and every map and board file it names.
    static std::shared_ptr<MapConfigSO> Load(std::string_view resourcePath,
                                             ContentProblems& problems);
    ContentJson ToJson() const;

private:
    std::string resourcePath_;
    std::vector<MapDataPtr> allMap;
};

}  // namespace Game
