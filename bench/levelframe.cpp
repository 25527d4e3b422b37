// A frame of the level scene against the 16.7 ms budget of 60 frames per second: the
// real scene of level 0, a nail zoomed in with the polish strip shown and the target
// polish picked, the finger down on the nail and moving in a circle so that the brush tip
// follows and every frame lays strokes. Each frame is the whole of it: input, the
// scene's updates, painting, tweens and rendering at the screen size. At 1080 x 1920 and
// 540 x 960, on one thread and on two; the counter budget_ratio is the mean frame's time
// over 16.7 ms (below 1: the frame fits), worst_ratio the slowest frame's, vs_memcpy the
// mean frame over a memcpy of the framebuffer's bytes timed in the same loop (sixteen
// copies a turn, so the yardstick is steady), redrawn_share the part of the screen's
// pixels the frames redrew.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/storage/DataFolder.h"
#include "framework/events/Messenger.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/IngameManager.h"
#include "game/scenes/GameScenes.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetSeconds = 1.0 / 60;
constexpr float kFrameSeconds = 1.0f / 60;

class LevelFrame {
public:
    LevelFrame(int width, int height, int threads) : platform_(width, height, kFrameSeconds) {
        // A fresh player's progress, kept out of the user's own data folder.
        Engine::StaticState::ResetAll();
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("glamoria-levelframe-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        Engine::DataFolder::SetPath(data);
        platform_.Attach(world_);
        LFramework::RuntimeInitializeOnLoad();
        world_.Service<Engine::AudioSystem>().Install(Game::App::GameSoundBank());
        auto& render = world_.Service<Engine::RenderService>();
        render.SetThreadCount(threads);
        for (int nail = 0; nail < 5; ++nail) Game::DataMain::FinishNail(nail);
        Game::GameStatic::SetGameplayType(Game::EGameplayType::Level);
        Game::GameStatic::SetCurrentLevel(0);
        Game::Scenes::RegisterGameTemplates();
        Game::Scenes::RegisterGameScenes(world_.scenes());
        world_.scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Ingame));
        Steps(90);  // the level is set up and its cover has opened
        if (auto* driver = Game::IngameManager::Instance()) driver->SelectNail(2);
        Steps(60);  // zoomed in, the polish strip shown
        const std::optional<Engine::Vector2> onScreen = NailOnScreen();
        if (!onScreen) return;
        ready_ = true;
        centre_ = *onScreen;
        radius_ = static_cast<float>(width) * 0.08f;
        Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, true, centre_});
        Steps(1);
        render.SetRenderEveryFrame(true);
    }

    // False when the level did not open a nail (its content is missing, say): there is
    // nothing worth timing then.
    bool Ready() const { return ready_; }

    // The part of the screen the last frame redrew.
    double RedrawnShare() {
        const auto& render = world_.Service<Engine::RenderService>();
        double pixels = 0;
        for (const Engine::RectInt& r : render.ChangedRegions())
            pixels += double(r.width) * r.height;
        return pixels / (double(render.ScreenWidth()) * render.ScreenHeight());
    }

    // One frame with the finger a little further along its circle.
    void Frame() {
        angle_ += 0.2f;
        Queue(Engine::MouseMoveEvent{
            centre_ + radius_ * Engine::Vector2(std::cos(angle_), std::sin(angle_))});
        world_.Step(kFrameSeconds);
    }

private:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step(kFrameSeconds);
    }
    void Queue(const Engine::InputEvent& event) {
        world_.Service<Engine::InputSystem>().Queue(event);
    }
    std::optional<Engine::Vector2> NailOnScreen() const {
        const Game::IngameManager* driver = Game::IngameManager::Instance();
        const Game::Nail* nail = driver ? driver->CurrentNail() : nullptr;
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!nail || !camera) return std::nullopt;
        const Engine::Vector3 at = camera->WorldToScreenPoint(nail->transform().Position());
        return Engine::Vector2{at.x, at.y};
    }

    Engine::World world_;
    Engine::HeadlessPlatform platform_;
    bool ready_ = false;
    Engine::Vector2 centre_{0, 0};
    float radius_ = 0;
    float angle_ = 0;
};

void BM_LevelFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto frame = std::make_unique<LevelFrame>(width, height, static_cast<int>(state.range(2)));
    if (!frame->Ready()) {
        state.SkipWithError("the level did not open a nail: is the content built?");
        return;
    }
    constexpr int kCopies = 16;
    std::vector<std::uint32_t> from(static_cast<size_t>(width) * height, 1), to(from.size(), 2);
    double seconds = 0, worst = 0, copies = 0, share = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame->Frame();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += took;
        worst = std::max(worst, took);
        share += frame->RedrawnShare();
        state.SetIterationTime(took);
        const auto copyStart = Clock::now();
        for (int i = 0; i < kCopies; ++i) {
            std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        copies += std::chrono::duration<double>(Clock::now() - copyStart).count() / kCopies;
    }
    state.counters["vs_memcpy"] = benchmark::Counter(seconds / copies);
    state.counters["redrawn_share"] =
        benchmark::Counter(share / static_cast<double>(state.iterations()));
    state.counters["budget_ratio"] =
        benchmark::Counter(seconds / static_cast<double>(state.iterations()) / kBudgetSeconds);
    state.counters["worst_ratio"] = benchmark::Counter(worst / kBudgetSeconds);
}
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"w", "h", "threads"})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 2})
    ->Args({540, 960, 1})
    ->Args({540, 960, 2})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
