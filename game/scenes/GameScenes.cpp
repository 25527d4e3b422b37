/*
 * Ties the game's scene builders to their ESceneName numbers and sets up the popup templates.
 * RegisterGameScenes gives the scene manager a number, a name and a build function for each scene,
 * while RegisterGameTemplates calls the registration function of each popup or popup group in
 * turn.
 */
#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "framework/scenes/ESceneName.h"
#include "game/popups/PopupAgeTemplate.h"
#include "game/popups/PopupBonusTemplate.h"
#include "game/popups/PopupCollectionTemplate.h"
#include "game/popups/PopupGPDRCCPATemplate.h"
#include "game/popups/PopupInternetTemplate.h"
#include "game/popups/PopupMascotTemplate.h"
#include "game/popups/PopupMessageTemplates.h"
#include "game/popups/PopupRateTemplate.h"
#include "game/popups/PopupSettingTemplate.h"
#include "game/scenes/boot/IdleScene.h"
#include "game/scenes/home/HomeScene.h"
#include "game/scenes/ingame/FreeDesignPopups.h"
#include "game/scenes/ingame/IngameScene.h"
#include "game/scenes/loading/LoadingScene.h"

namespace Game::Scenes {

void RegisterGameScenes(Engine::SceneManager& scenes) {
    using LFramework::ESceneName;
    const auto add = [&](ESceneName index, std::string_view name, Engine::SceneBuilder builder) {
        const int number = static_cast<int>(index);
        // A number that is already taken keeps its first entry, so a second call changes nothing,
        // and a scene registered beforehand under Idle's number stays in place of BuildIdleScene.
        if (!scenes.IsRegistered(number)) scenes.Register(number, std::string(name), builder);
    };
    add(ESceneName::Idle, kIdleSceneName, BuildIdleScene);
    add(ESceneName::Loading, kLoadingSceneName, BuildLoadingScene);
    add(ESceneName::Home, kHomeSceneName, BuildHomeScene);
    add(ESceneName::Ingame, kIngameSceneName, BuildIngameScene);
    add(ESceneName::Ingame2, kIngame2SceneName, BuildIngame2Scene);
}

// Has to run before a scene opens one of these popups, since they are found by name.
void RegisterGameTemplates() {
    RegisterPopupRateTemplate();
    RegisterPopupInternetTemplate();
    RegisterPopupAgeTemplate();
    RegisterPopupSettingTemplate();
    RegisterPopupGPDRCCPATemplate();
    RegisterPopupMessageTemplates();
    RegisterPopupCollectionTemplate();
    RegisterPopupMascotTemplate();
    RegisterFreeDesignTemplates();
    RegisterPopupBonusTemplate();
}

}  // namespace Game::Scenes
