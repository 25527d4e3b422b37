/*
 * Loads the home maps in two stages: the list file gives resource paths, then each map is loaded
 * by its path in that order. Main() shares one copy through MainContent, which keeps it only when
 * loading reported no problems.
 */
#include "game/data/MapConfigSO.h"

#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"
#include "game/data/MainContent.h"

namespace Game {

std::shared_ptr<const MapConfigSO> MapConfigSO::Main() {
    return MainContent<MapConfigSO>();
}

std::shared_ptr<MapConfigSO> MapConfigSO::Load(std::string_view resourcePath,
                                               ContentProblems& problems) {
    auto config = std::make_shared<MapConfigSO>(std::string(resourcePath));
    const std::vector<std::string> paths = ReadContentFile(
        resourcePath, problems,
        [](const Engine::ContentNode& root) { return ReadStringList(root["allMap"]); });
    for (const std::string& path : paths) {
        config->allMap.push_back(MapDataSO::Load(path, problems));
    }
    return config;
}

ContentJson MapConfigSO::ToJson() const {
    ContentJson paths = ContentJson::array();
    for (const MapDataPtr& map : allMap) paths.push_back(map->ResourcePath());
    return {{"allMap", std::move(paths)}};
}

}  // namespace Game
