/*
 * A delayed call held in `next` carries the start scene on to the loading scene, unless the
 * component is destroyed first.
 */
#include "game/home/Idle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/tween/DelayedCall.h"
#include "framework/scenes/ESceneName.h"

namespace Game {

void Idle::Awake() {
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

void Idle::Start() {
    Engine::Log::SetEnabled(log);
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    next = Engine::DelayedCall(
        kNextSceneSeconds, [this] { NextScene(); }, false);
}

void Idle::OnDestroy() {
    // The pending call captures this, so it must not outlive the component.
    next.Kill();
}

void Idle::NextScene() {
    // Additive keeps the start scene loaded; Loading::Leave unloads it later.
    Engine::World::Current().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Loading),
                                                Engine::LoadSceneMode::Additive);
}

}  // namespace Game
