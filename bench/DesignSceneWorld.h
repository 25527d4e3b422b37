#pragma once
// The headless world the scene benchmarks time a design scene in: a fresh player's
// progress (the guided design behind them) in a data folder of its own, the game's
// sounds, scenes and templates, the renderer on `threads` threads at the screen size,
// and the scene loaded in the mode given.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/lib/GameSounds.h"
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

inline constexpr double kBudgetSeconds = 1.0 / 60;
inline constexpr float kFrameSeconds = 1.0f / 60;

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

// Times `frame` once an iteration; the counters budget_ratio (the mean frame's time over
// the budget; below 1: the frame fits) and worst_ratio (the slowest frame's).
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
    using Clock = std::chrono::steady_clock;
    double seconds = 0, worst = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += took;
        worst = std::max(worst, took);
        state.SetIterationTime(took);
    }
    state.counters["budget_ratio"] =
        benchmark::Counter(seconds / static_cast<double>(state.iterations()) / kBudgetSeconds);
    state.counters["worst_ratio"] = benchmark::Counter(worst / kBudgetSeconds);
}

}  // namespace Bench
