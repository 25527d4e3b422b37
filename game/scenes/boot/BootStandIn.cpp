#include "game/scenes/boot/BootStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/scenes/SceneTransition.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/ETutotialPosition.h"
#include "game/data/GameStatic.h"
#include "game/scenes/home/HomeStandIn.h"
#include "game/services/HandleFireBase.h"

namespace Game::Scenes {

namespace {

// Every step of the guided first design, HomeDeasignButton through Capture, and its
// nails.
void PassGuidedDesign() {
    // The bound is inclusive, so Capture itself is marked as done too.
    for (int position = 0; position <= static_cast<int>(ETutotialPosition::Capture); ++position)
        DataMain::SetDoneTutorial(static_cast<ETutotialPosition>(position));
    for (int nail = 0; nail < 5; ++nail) DataMain::FinishNail(nail);
}

}  // namespace

void BootStandIn::Start() {
    StartCoroutine(IEOpenLevel());
}

Engine::Routine BootStandIn::IEOpenLevel() {
    co_await Engine::WaitForSeconds{kNextSceneSeconds};
    PassGuidedDesign();
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    GameStatic::SetGameplayType(EGameplayType::Level);
    // The level opens the way every scene switch does: covered, loaded, then uncovered by
    // the level itself. A player past the last level (or with a counter that names no
    // level) lands at home, which says so.
    LFramework::SceneTransitionHelper::Reload();
    const LFramework::ESceneName next =
        HomeStandIn::HasNextLevel() ? LFramework::ESceneName::Ingame : LFramework::ESceneName::Home;
    const auto load = [next] { LFramework::SceneTransitionHelper::Load(next); };
    if (LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance())
        cover->GoIn(load, true);
    else
        load();
}

void BuildBootStandIn(Engine::Scene&) {
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor({1.0f, 0.9f, 0.94f, 1});
    Engine::GameObject* services = Engine::GameObject::Create("Services");
    services->AddComponent<HandleFireBase>();
    // The services must outlive this scene, which is left as soon as the level loads.
    Engine::DontDestroyOnLoad(services);
    Engine::GameObject::Create("Idle")->AddComponent<BootStandIn>();
}

}  // namespace Game::Scenes
