#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "framework/scenes/ESceneName.h"
#include "game/popups/PopupAgeTemplate.h"
#include "game/popups/PopupInternetTemplate.h"
#include "game/popups/PopupRateTemplate.h"
#include "game/popups/PopupSettingTemplate.h"
#include "game/scenes/boot/BootStandIn.h"
#include "game/scenes/home/HomeStandIn.h"
#include "game/scenes/ingame/FreeDesignPopups.h"
#include "game/scenes/ingame/IngameScene.h"

namespace Game::Scenes {

void RegisterGameScenes(Engine::SceneManager& scenes) {
    using LFramework::ESceneName;
    const auto add = [&](ESceneName index, std::string_view name, Engine::SceneBuilder builder) {
        const int number = static_cast<int>(index);
        if (!scenes.IsRegistered(number)) scenes.Register(number, std::string(name), builder);
    };
    add(ESceneName::Idle, kIdleSceneName, BuildBootStandIn);
    add(ESceneName::Home, kHomeSceneName, BuildHomeStandIn);
    add(ESceneName::Ingame, kIngameSceneName, BuildIngameScene);
    add(ESceneName::Ingame2, kIngame2SceneName, BuildIngame2Scene);
}

void RegisterGameTemplates() {
    RegisterPopupRateTemplate();
    RegisterPopupInternetTemplate();
    RegisterPopupAgeTemplate();
    RegisterPopupSettingTemplate();
    RegisterFreeDesignTemplates();
}

}  // namespace Game::Scenes
