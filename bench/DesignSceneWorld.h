#pragma once
// The headless world the scene benchmarks time a design scene in: a fresh player's
// progress (the guided design behind them) in a data folder of its own, the game's
// sounds, scenes and templates, the renderer on `threads` threads at the screen size,
// and the scene loaded in the mode given.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/lib/GameSounds.h"
#include "bench/FrameTiming.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"
#include "engine/storage/DataFolder.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/scenes/GameScenes.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Bench {

class DesignSceneWorld {
public:
    DesignSceneWorld(int width, int height, int threads, Game::EGameplayType mode)
        : platform_(width, height, kFrameSeconds) {
        Engine::StaticState::ResetAll();
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("glamoria-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        Engine::DataFolder::SetPath(data);
        platform_.Attach(world_);
        LFramework::RuntimeInitializeOnLoad();
        world_.Service<Engine::AudioSystem>().Install(Game::App::GameSoundBank());
        world_.Service<Engine::RenderService>().SetThreadCount(threads);
        for (int nail = 0; nail < 5; ++nail) Game::DataMain::FinishNail(nail);
        Game::GameStatic::SetGameplayType(mode);
        Game::GameStatic::SetCurrentLevel(0);
        Game::Scenes::RegisterGameTemplates();
        Game::Scenes::RegisterGameScenes(world_.scenes());
        world_.scenes().LoadScene(static_cast<int>(mode == Game::EGameplayType::Level
                                                       ? LFramework::ESceneName::Ingame
                                                       : LFramework::ESceneName::Ingame2));
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step(kFrameSeconds);
    }
    void Queue(const Engine::InputEvent& event) {
        world_.Service<Engine::InputSystem>().Queue(event);
    }
    Engine::World& world() { return world_; }

private:
    Engine::World world_;
    Engine::HeadlessPlatform platform_;
};

}  // namespace Bench
