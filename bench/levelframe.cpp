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

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "bench/DesignSceneWorld.h"
#include "bench/FrameTiming.h"
#include "engine/render/Camera.h"
#include "game/ingame/IngameManager.h"

namespace {

class LevelFrame {
public:
    LevelFrame(int width, int height, int threads)
        : scene_(width, height, threads, Game::EGameplayType::Level) {
        scene_.Steps(90);  // the level is set up and its cover has opened
        if (auto* driver = Game::IngameManager::Instance()) driver->SelectNail(2);
        scene_.Steps(60);  // zoomed in, the polish strip shown
        const std::optional<Engine::Vector2> onScreen = NailOnScreen();
        if (!onScreen) return;
        ready_ = true;
        centre_ = *onScreen;
        radius_ = static_cast<float>(width) * 0.08f;
        scene_.Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, true, centre_});
        scene_.Steps(1);
        scene_.world().Service<Engine::RenderService>().SetRenderEveryFrame(true);
    }

    // False when the level did not open a nail (its content is missing, say): there is
    // nothing worth timing then.
    bool Ready() const { return ready_; }

    // The part of the screen the last frame redrew.
    double RedrawnShare() {
        const auto& render = scene_.world().Service<Engine::RenderService>();
        double pixels = 0;
        for (const Engine::RectInt& r : render.ChangedRegions())
            pixels += double(r.width) * r.height;
        return pixels / (double(render.ScreenWidth()) * render.ScreenHeight());
    }

    // One frame with the finger a little further along its circle.
    void Frame() {
        angle_ += 0.2f;
        scene_.Queue(Engine::MouseMoveEvent{
            centre_ + radius_ * Engine::Vector2(std::cos(angle_), std::sin(angle_))});
        scene_.Steps(1);
    }

private:
    std::optional<Engine::Vector2> NailOnScreen() const {
        const Game::IngameManager* driver = Game::IngameManager::Instance();
        const Game::Nail* nail = driver ? driver->CurrentNail() : nullptr;
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!nail || !camera) return std::nullopt;
        const Engine::Vector3 at = camera->WorldToScreenPoint(nail->transform().Position());
        return Engine::Vector2{at.x, at.y};
    }

    Bench::DesignSceneWorld scene_;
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
    using Clock = std::chrono::steady_clock;
    constexpr int kCopies = 16;
    std::vector<std::uint32_t> from(static_cast<size_t>(width) * height, 1), to(from.size(), 2);
    double copies = 0, share = 0;
    const double seconds = Bench::TimeFrames(
        state, [&] { frame->Frame(); },
        [&] {
            share += frame->RedrawnShare();
            const auto copyStart = Clock::now();
            for (int i = 0; i < kCopies; ++i) {
                std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
                benchmark::DoNotOptimize(to.data());
                benchmark::ClobberMemory();
            }
            copies += std::chrono::duration<double>(Clock::now() - copyStart).count() / kCopies;
        });
    state.counters["vs_memcpy"] = benchmark::Counter(seconds / copies);
    state.counters["redrawn_share"] =
        benchmark::Counter(share / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelFrame)->Apply(Bench::AtPhoneSizes);

}  // namespace

BENCHMARK_MAIN();
