#pragma once
// The home scene as the game builds it, on a 540 x 960 phone screen, for a player who
// is past the guided first design (unless a test says otherwise), with the screen's
// finger and the places of the map's objects on the screen. HomeSceneTestOn puts it
// on another fixture (the ad network's, say).
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/home/HomeGameManager.h"
#include "game/home/HomeInputManager.h"
#include "game/home/HomeLevel.h"
#include "game/home/ScrollManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/InputDriver.h"

namespace Testing {

template <class Base>
class HomeSceneTestOn : public GameWorldOn<Base> {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    HomeSceneTestOn() : GameWorldOn<Base>(kWidth, kHeight, 200) { this->StartGame(); }

    // Past the guided first design: every nail finished and the design buttons met.
    static void PassGuidedDesign() {
        GameWorldOn<Base>::FinishGuidedNails();
        Game::DataMain::SetDoneTutorial(Game::ETutotialPosition::HomeDeasignButton);
    }

    // Loads the home scene and waits until its screen has been uncovered.
    void OpenHome() {
        this->world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
        this->StepSeconds(1.6f);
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
        return this->world().scenes().GetSceneByBuildIndex(
                   static_cast<int>(LFramework::ESceneName::Ingame)) != nullptr;
    }

    Game::ScrollManager& Scroller() { return *Engine::FindObjectOfType<Game::ScrollManager>(); }
    Game::HomeLevel& Panel() { return *Engine::FindObjectOfType<Game::HomeLevel>(); }

    InputDriver input{this->world(), [this] { this->StepFrames(1); }};
};

using HomeSceneTest = HomeSceneTestOn<TestWorld>;

}  // namespace Testing
