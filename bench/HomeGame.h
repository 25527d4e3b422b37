#pragma once
// The headless game of the home scene benchmarks: a phone screen of the given size, the
// renderer on `threads` threads, a fresh data folder of its own, and a player past the
// guided first design whose first start's questions are answered.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/lib/GameSounds.h"
#include "bench/FrameTiming.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"
#include "engine/storage/DataFolder.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/popups/FirstStartChoices.h"
#include "game/scenes/GameScenes.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Bench {

class HomeGame {
public:
    HomeGame(int width, int height, int threads)
        : platform_(width, height, kFrameSeconds, static_cast<float>(width) / 1080.0f * 400.0f) {
        Engine::StaticState::ResetAll();
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("glamoria-homegame-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        Engine::DataFolder::SetPath(data);
        platform_.Attach(world_);
        LFramework::RuntimeInitializeOnLoad();
        world_.Service<Engine::AudioSystem>().Install(Game::App::GameSoundBank());
        world_.Service<Engine::RenderService>().SetThreadCount(threads);
        for (int nail = 0; nail < 5; ++nail) Game::DataMain::FinishNail(nail);
        Game::DataMain::SetDoneTutorial(Game::ETutotialPosition::HomeDeasignButton);
        Game::FirstStartChoices::SaveConsent(true);
        Game::FirstStartChoices::SaveAgeAsked();
        Game::Scenes::RegisterGameTemplates();
        Game::Scenes::RegisterGameScenes(world_.scenes());
    }

    void Load(LFramework::ESceneName scene) { world_.scenes().LoadScene(static_cast<int>(scene)); }
    void Step() { world_.Step(kFrameSeconds); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    void RenderEveryFrame() { world_.Service<Engine::RenderService>().SetRenderEveryFrame(true); }
    Engine::World& World() { return world_; }

private:
    Engine::World world_;
    Engine::HeadlessPlatform platform_;
};

}  // namespace Bench
