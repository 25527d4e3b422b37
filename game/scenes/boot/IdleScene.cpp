#include "game/scenes/boot/IdleScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/NotificationConfigSO.h"
#include "game/data/TempData.h"
#include "game/home/Idle.h"
#include "game/services/AdsSettings.h"
#include "game/services/HandleAppsflyer.h"
#include "game/services/HandleFireBase.h"
#include "game/services/HandleNotification.h"
#include "game/services/MAX_Manager.h"

namespace Game::Scenes {

namespace {

// The ad facade comes first, with its settings, so that the remote values (which take
// their unit ids from it) never start without them.
void BuildServices() {
    Engine::GameObject* services = Engine::GameObject::Create("Services");
    Engine::DontDestroyOnLoad(services);
    auto* ads = services->AddComponent<MAX_Manager>();
    if (const auto settings = AdsSettings::Main()) {
        settings->ApplyTo(*ads);
    } else {
        Engine::Log::Error("no ad settings: the ad facade starts without unit ids");
    }
    services->AddComponent<HandleFireBase>();
    services->AddComponent<HandleAppsflyer>();
    services->AddComponent<HandleNotification>()->dataSO = NotificationConfigSO::Main();
    services->AddComponent<TempData>();
}

}  // namespace

void BuildIdleScene(Engine::Scene&) {
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor({1.0f, 0.9f, 0.94f, 1});
    BuildServices();
    // The scene cover, kept across loads, is there before the loading scene needs it.
    LFramework::SceneTransitionHelper::Reload();
    Engine::GameObject::Create("Idle")->AddComponent<Idle>();
}

}  // namespace Game::Scenes
