#pragma once
// All of the game's authored content at once, read from the content folder: the item
// catalog, the level list with its levels and their target materials, the free-design
// record, the maps and boards, the picture and tuning catalogs, the popup templates,
// the tutorial records and the notification plan. The content check and the content
// tool work on it; the game itself reaches each asset through its own accessor.
#include <memory>
#include <string_view>

#include "framework/scenes/SceneTransitionConfig.h"
#include "game/data/ContentProblems.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/GameConfigSO.h"
#include "game/data/LevelDataSO.h"
#include "game/data/LevelInforDataSO.h"
#include "game/data/MapConfigSO.h"
#include "game/data/NotificationConfigSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/data/TemplateFactorySO.h"
#include "game/data/TutorialInforSO.h"

namespace Game {

// The puppets the game plays, baked from their sources under assets/art: the mascot of
// the design scenes and the home screen's gift box.
inline constexpr std::string_view kMascotPuppetPath = "Art/puppets/mascot.json";
inline constexpr std::string_view kGiftBoxPuppetPath = "Art/puppets/giftbox.json";

// The free design's record: the targets its nails are sent with.
inline constexpr std::string_view kFreeDesignLevelPath = "Levels/FreeDesign";

struct AuthoredContent {
    std::unique_ptr<DataFactorySO2> catalog;
    std::shared_ptr<LevelDataSO> levels;
    LevelInforPtr freeDesign;
    std::shared_ptr<MapConfigSO> maps;
    std::unique_ptr<SpriteFactorySO> sprites;
    std::unique_ptr<GameConfigSO> config;
    std::unique_ptr<TemplateFactorySO> templates;
    std::unique_ptr<TutorialInforSO> tutorials;
    std::shared_ptr<NotificationConfigSO> notifications;
    std::unique_ptr<LFramework::SceneTransitionConfig> sceneTransition;

    // Reads every file; what cannot be read goes to `problems` and leaves its part
    // empty (a missing catalog is an empty catalog), so later checks still run.
    static AuthoredContent Load(ContentProblems& problems);
};

}  // namespace Game
