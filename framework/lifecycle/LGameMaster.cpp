#include "framework/lifecycle/LGameMaster.h"

#include <string>

#include "engine/core/World.h"

namespace LFramework {

const Engine::StaticState::Registration LGameMaster::kResetEvents{[] {
    OnGamePaused.Clear();
    OnGameQuit.Clear();
    OnClearData.Clear();
    OnSceneChanged.Clear();
}};

void LGameMaster::Init() {
    if (Engine::FindObjectOfType<LGameMaster>(true)) return;
    Engine::GameObject::Create(std::string(kFullTypeName))->AddComponent<LGameMaster>();
    // Vibration set-up joins here once the settings block and the haptics switch exist.
}

void LGameMaster::ClearData() {
    OnClearData.Raise();
}

void LGameMaster::Awake() {
    Engine::DontDestroyOnLoad(&gameObject());
    sceneChangedConnection_ = Engine::World::Current().scenes().activeSceneChanged.Subscribe(
        [](Engine::Scene*, Engine::Scene*) { OnSceneChanged.Raise(); });
}

void LGameMaster::OnDestroy() {
    Engine::World::Current().scenes().activeSceneChanged.Unsubscribe(sceneChangedConnection_);
}

void LGameMaster::OnApplicationPause(bool paused) {
    OnGamePaused.Raise(paused);
}

void LGameMaster::OnApplicationQuit() {
    OnGameQuit.Raise();
}

}  // namespace LFramework
