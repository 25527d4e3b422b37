/*
 * Relays engine callbacks on one persistent component to static events. Init creates the
 * component, whose Awake subscribes to scene changes; the pause and quit overrides raise their
 * events directly.
 */
#include "framework/lifecycle/LGameMaster.h"

#include <string>

#include "engine/core/Haptics.h"
#include "engine/core/World.h"
#include "framework/data/LDataSettings.h"

namespace LFramework {

// The events are static, so handlers would outlast a state reset unless cleared here.
const Engine::StaticState::Registration LGameMaster::kResetEvents{[] {
    OnGamePaused.Clear();
    OnGameQuit.Clear();
    OnClearData.Clear();
    OnSceneChanged.Clear();
}};

void LGameMaster::Init() {
    // An existing hub also skips InitVibration, which keeps the haptics handler from being added
    // again.
    if (Engine::FindObjectOfType<LGameMaster>(true)) return;
    Engine::GameObject::Create(std::string(kFullTypeName))->AddComponent<LGameMaster>();
    InitVibration();
}

void LGameMaster::InitVibration() {
    // Applied once by hand because the handler below hears only later changes.
    Engine::Haptics::SetEnabled(LDataSettings::VibrationEnabled());
    LDataSettings::VibrationEnabledData().OnDataChanged.Add(&Engine::Haptics::SetEnabled);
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
