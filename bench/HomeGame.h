#pragma once
// The benchmarks' headless game: a phone screen of the given size at a phone's density,
// the renderer on `threads` threads, the game's sounds, scenes and templates, and a
// player past the guided first design who has answered the first-start questions, in a
// fresh data folder named after the benchmark and the process (removed afterwards).
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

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
    // 1080 x 1920 at 400 dots per inch is a 5.5-inch phone.
    static float PhoneDpi(int width) { return static_cast<float>(width) / 1080.0f * 400.0f; }

    HomeGame(const std::string& name, int width, int height, int threads)
        : data_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))),
          platform_(width, height, kFrameSeconds, PhoneDpi(width)) {
        Engine::StaticState::ResetAll();
        std::filesystem::remove_all(data_);
        Engine::DataFolder::SetPath(data_);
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
    ~HomeGame() {
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }
    HomeGame(const HomeGame&) = delete;
    HomeGame& operator=(const HomeGame&) = delete;

    void Load(LFramework::ESceneName scene) { world_.scenes().LoadScene(static_cast<int>(scene)); }
    void Step() { world_.Step(kFrameSeconds); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    void RenderEveryFrame() { world_.Service<Engine::RenderService>().SetRenderEveryFrame(true); }
    Engine::World& World() { return world_; }

private:
    std::filesystem::path data_;
    Engine::World world_;
    Engine::HeadlessPlatform platform_;
};

}  // namespace Bench
