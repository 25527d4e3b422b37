// The free design's sticker grid over the design scene, at 1080 x 1920 on one thread:
// - BM_OpenStickerGrid: a tap on the sticker tab of a zoomed nail, then frames until the
//   grid is shown (takes taps). Counters: frames until shown, and the work those frames
//   took as a ratio to one frame's budget of 16.7 ms (work_ratio).
// - BM_StickerGridScroll: the shown grid dragged up and down by the finger, every frame
//   rendered. budget_ratio is the mean frame's time over 16.7 ms, worst_ratio the
//   slowest frame's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

#include "bench/DesignSceneWorld.h"
#include "engine/render/RenderService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupBehaviour.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/ui/FDButtonChangeStep.h"
#include "game/ingame/ui/PopupSticker.h"

namespace {

using Bench::kBudgetSeconds;
using Clock = std::chrono::steady_clock;

Engine::Vector2 CentreOf(const Engine::Transform& transform) {
    const auto corners = static_cast<const Engine::RectTransform&>(transform).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

class StickerGrid {
public:
    StickerGrid(int width, int height, int threads)
        : scene_(width, height, threads, Game::EGameplayType::FreeDesign) {
        scene_.Steps(90);
        if (auto* driver = Game::IngameManager::Instance()) driver->SelectNail(2);
        scene_.Steps(90);  // zoomed in, the tabs have come
        scene_.world().Service<Engine::RenderService>().SetRenderEveryFrame(true);
        for (Game::FDButtonChangeStep* tab :
             Engine::FindObjectsOfType<Game::FDButtonChangeStep>()) {
            if (tab->ingameState == Game::EIngameState::Sticker && tab->container)
                tab_ = CentreOf(tab->container->transform());
        }
    }

    bool Ready() const { return tab_.has_value(); }

    // Taps the tab and steps until the grid takes taps; the frames it took, with the time
    // they took in `seconds` (0 frames when it never opened).
    int Open(double& seconds) {
        const auto start = Clock::now();
        Tap(*tab_);
        int frames = 2;
        while (!Shown() && frames < 120) {
            scene_.Steps(1);
            ++frames;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        return Shown() ? frames : 0;
    }
    void Close() {
        if (auto* grid = Engine::FindObjectOfType<Game::PopupSticker>())
            grid->popupBehaviour->ForceClose();
        scene_.Steps(30);
    }

    // The finger down in the middle of the grid.
    bool PressGrid() {
        const auto* grid = Engine::FindObjectOfType<Game::PopupSticker>();
        if (!grid || !grid->scrollRect) return false;
        centre_ = CentreOf(grid->scrollRect->transform());
        reach_ = 300;
        scene_.Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, true, centre_});
        scene_.Steps(1);
        return true;
    }
    // One frame with the finger further along its up-and-down drag.
    void ScrollFrame() {
        angle_ += 0.15f;
        scene_.Queue(
            Engine::MouseMoveEvent{centre_ + Engine::Vector2(0, reach_ * std::sin(angle_))});
        scene_.Steps(1);
    }

private:
    void Tap(Engine::Vector2 at) {
        scene_.Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, true, at});
        scene_.Steps(1);
        scene_.Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, false, at});
        scene_.Steps(1);
    }
    static bool Shown() {
        const auto* grid = Engine::FindObjectOfType<Game::PopupSticker>();
        return grid && grid->popupBehaviour && grid->popupBehaviour->GetCanvasGroup() &&
               grid->popupBehaviour->GetCanvasGroup()->Interactable();
    }

    Bench::DesignSceneWorld scene_;
    std::optional<Engine::Vector2> tab_;
    Engine::Vector2 centre_{0, 0};
    float reach_ = 0;
    float angle_ = 0;
};

void BM_OpenStickerGrid(benchmark::State& state) {
    auto grid = std::make_unique<StickerGrid>(1080, 1920, 1);
    if (!grid->Ready()) {
        state.SkipWithError("the free design shows no sticker tab: is the content built?");
        return;
    }
    double seconds = 0;
    int frames = 0;
    for (auto _ : state) {
        double took = 0;
        frames = grid->Open(took);
        if (frames == 0) {
            state.SkipWithError("the sticker grid did not open");
            return;
        }
        seconds += took;
        state.SetIterationTime(took);
        state.PauseTiming();
        grid->Close();
        state.ResumeTiming();
    }
    state.counters["frames_until_shown"] = benchmark::Counter(frames);
    state.counters["work_ratio"] =
        benchmark::Counter(seconds / static_cast<double>(state.iterations()) / kBudgetSeconds);
}
BENCHMARK(BM_OpenStickerGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StickerGridScroll(benchmark::State& state) {
    auto grid = std::make_unique<StickerGrid>(1080, 1920, 1);
    double unused = 0;
    if (!grid->Ready() || grid->Open(unused) == 0 || !grid->PressGrid()) {
        state.SkipWithError("the sticker grid did not open");
        return;
    }
    Bench::TimeFrames(state, [&] { grid->ScrollFrame(); });
}
BENCHMARK(BM_StickerGridScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
