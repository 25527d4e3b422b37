#pragma once
// The game as it runs, in a test world of its own: a phone's screen, and once the test
// calls StartGame the framework, the game's sounds, its templates and its scenes. A test
// that swaps a service's backend (the network, say) does so before StartGame, as the
// game's start does. OpenLevel and OpenFreeDesign open the level and the free-design
// scenes for a player past the guided first design.
#include "app/lib/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace Testing {

// On TestWorld, or on a fixture built on it that sets services up first (the ad network's, say).
template <class Base = TestWorld>
class GameWorldOn : public Base {
protected:
    explicit GameWorldOn(int width = kPhoneWidth, int height = kPhoneHeight, float dpi = 160)
        : width_(width), height_(height), dpi_(dpi) {
        SetScreen();
    }

    void StartGame() {
        Engine::World& world = this->world();
        LFramework::RuntimeInitializeOnLoad();
        world.Service<Engine::AudioSystem>().Install(Game::App::GameSoundBank());
        Game::Scenes::RegisterGameTemplates();
        Game::Scenes::RegisterGameScenes(world.scenes());
    }

    // The game quits and starts again on the same data folder and screen. `input` drives
    // the world before: a test that taps afterwards makes a finger of its own.
    void RestartGame() {
        this->Restart();
        SetScreen();
        StartGame();
    }

    // Every nail finished: the guided first design is behind the player.
    static void FinishGuidedNails() {
        for (int nail = 0; nail < 5; ++nail) Game::DataMain::FinishNail(nail);
    }

    // Loads the level scene for `level` and lets it run for `seconds`.
    void OpenLevel(int level, float seconds = 1.5f) {
        FinishGuidedNails();
        Game::GameStatic::SetGameplayType(Game::EGameplayType::Level);
        Game::GameStatic::SetCurrentLevel(level);
        this->world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Ingame));
        this->StepSeconds(seconds);
    }

    // Loads the free-design scene for a hand or a foot and lets it run for `seconds`.
    void OpenFreeDesign(Game::EDesignType design, float seconds = 1.5f) {
        FinishGuidedNails();
        Game::GameStatic::SetGameplayType(Game::EGameplayType::FreeDesign);
        Game::GameStatic::SetDesignType(design);
        this->world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Ingame2));
        this->StepSeconds(seconds);
    }

private:
    void SetScreen() {
        Engine::World& world = this->world();
        world.Service<Engine::RenderService>().SetScreenSize(width_, height_);
        world.Service<Engine::InputSystem>().SetScreen(width_, height_, dpi_);
    }

    int width_, height_;
    float dpi_;
};

using GameWorld = GameWorldOn<>;

}  // namespace Testing
