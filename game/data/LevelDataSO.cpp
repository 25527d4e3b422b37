/*
 * Loads the level list in two stages, first the paths in the list file and then each level by its
 * path, and offers two passes that round colours in the loaded levels. The passes change the nail
 * records and their materials in memory. ToJson writes only the level paths, so rounded colours do
 * not appear in its output.
 */
#include "game/data/LevelDataSO.h"

#include <cmath>

#include "engine/render/Material.h"
#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"
#include "game/data/MainContent.h"

namespace Game {

// Scales to hundredths, rounds to a whole number and scales back: 0.375 becomes 37.5, then the
// even neighbour 38, then 0.38.
float RoundColorID(float value) {
    // nearbyint follows the rounding mode, which is to-nearest-even unless changed.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

std::shared_ptr<const LevelDataSO> LevelDataSO::Main() {
    return MainContent<LevelDataSO>();
}

void LevelDataSO::ForcePattern() {
    for (const LevelInforPtr& level : levelList) {
        for (NailLevelInfor& nail : level->NailLevelInfors()) {
            nail.SetPatternColor(RoundColorID(nail.PatternColor()));
            // A nail without a pattern material still gets its record rounded. The material takes
            // the value just stored, so the two agree.
            if (nail.PatternMaterialAsset()) {
                nail.PatternMaterialAsset()->SetFloat(std::string(Engine::kColorID),
                                                      nail.PatternColor());
            }
        }
    }
}

void LevelDataSO::ForcePaintable() {
    for (const LevelInforPtr& level : levelList) {
        for (NailLevelInfor& nail : level->NailLevelInfors()) {
            // Nails of other paint types keep both their colour and their material value
            // unchanged.
            if (nail.PaintType() != EPaintType::Glossy) continue;
            nail.SetColorID(RoundColorID(nail.ColorID()));
            if (nail.NailMaterialAsset()) {
                nail.NailMaterialAsset()->SetFloat(std::string(Engine::kColorID), nail.ColorID());
            }
        }
    }
}

std::shared_ptr<LevelDataSO> LevelDataSO::Load(std::string_view resourcePath,
                                               ContentProblems& problems) {
    auto list = std::make_shared<LevelDataSO>(std::string(resourcePath));
    const std::vector<std::string> paths = ReadContentFile(
        resourcePath, problems,
        [](const Engine::ContentNode& root) { return ReadStringList(root["levelList"]); });
    for (const std::string& path : paths) {
        // A level that comes back null is left out, so the entries added here can be dereferenced
        // without a check; the levels after it move down one index.
        if (LevelInforPtr level = LevelInforDataSO::Load(path, problems)) {
            list->levelList.push_back(std::move(level));
        }
    }
    // The list is returned even when levels were skipped, so success is judged by the problems,
    // not by the pointer.
    return list;
}

ContentJson LevelDataSO::ToJson() const {
    ContentJson paths = ContentJson::array();
    for (const LevelInforPtr& level : levelList) paths.push_back(level->ResourcePath());
    return {{"levelList", std::move(paths)}};
}

}  // namespace Game
