#pragma once
// The home scene as the game builds it, on a 540 x 960 phone screen, for a player who
// is past the guided first design (unless a test says otherwise), with the screen's
// finger and the places of the map's objects on the screen.
#include "app/lib/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/home/HomeGameManager.h"
#include "game/home/HomeInputManager.h"
#include "game/home/HomeLevel.h"
#include "game/home/ScrollManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

namespace Testing {

class HomeSceneTest : public TestWorld {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    HomeSceneTest() {
        world().Service<Engine::RenderService>().SetScreenSize(kWidth, kHeight);
        world().Service<Engine::InputSystem>().SetScreen(kWidth, kHeight, 200);
        LFramework::RuntimeInitializeOnLoad();
        world().Service<Engine::AudioSystem>().Install(Game::App::GameSoundBank());
        Game::Scenes::RegisterGameTemplates();
        Game::Scenes::RegisterGameScenes(world().scenes());
    }

    // Past the guided first design: every nail finished and the design buttons met.
    static void PassGuidedDesign() {
        for (int nail = 0; nail < 5; ++nail) Game::DataMain::FinishNail(nail);
        Game::DataMain::SetDoneTutorial(Game::ETutotialPosition::HomeDeasignButton);
    }

    // Loads the home scene and waits until its screen has been uncovered.
    void OpenHome() {
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
        StepSeconds(1.6f);
    }

    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    Engine::Vector2 ScreenOf(const Engine::Component& object) const {
        return ScreenOf(object.transform().Position());
    }
    // The level scene has been loaded in place of the home scene.
    bool LevelOpened() {
        return world().scenes().GetSceneByBuildIndex(
                   static_cast<int>(LFramework::ESceneName::Ingame)) != nullptr;
    }

    Game::ScrollManager& Scroller() { return *Engine::FindObjectOfType<Game::ScrollManager>(); }
    Game::HomeLevel& Panel() { return *Engine::FindObjectOfType<Game::HomeLevel>(); }

    InputDriver input{world(), [this] { StepFrames(1); }};
};

}  // namespace Testing
