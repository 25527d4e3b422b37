// A whole nail painted the way the bot paints it: the finger goes down on the nail and
// sweeps back and forth across the polish quad, rows a third of a brush apart, until the
// red marker covers the nail. The brushes are the game's (the painters and pointers the
// scene builds, the Medium brush marked red for the target polish), the polish layer
// carries texture 0 and one chosen polish (both receive every stamp), and a colour
// counter with a ratio watcher follows them inside an oval nail mask. The nail is zoomed
// to half of a 1080 x 1920 screen.
//
// Each iteration paints one full nail and times every frame (input, stamps, counting,
// and with `render` the drawing of the frame on the given number of threads). The
// counters give the worst single frame and the mean, in ms, and the worst frame as a
// share of the 16.7 ms budget of 60 frames per second, and the calling thread's worst
// processor time in one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/ColorRatioWatcher.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Shader.h"
#include "game/ingame/MarkerColors.h"
#include "game/scenes/ingame/PaintingAssembly.h"

namespace {

constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;
constexpr float kDt = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr Engine::Vector2 kNailSize{2.4f, 4.8f};  // world units, half the screen's height
constexpr float kBrush = 0.6f;                    // the Medium brush's world diameter
constexpr int kFramesPerRow = 6;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Engine::TexturePtr OvalMask() {
    auto mask = Engine::Texture::Create(256, 512, "mask");
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float dx = (x - 127.5f) / 120, dy = (y - 255.5f) / 250;
            mask->SetPixel(x, y, {1, 1, 1, dx * dx + dy * dy < 1 ? 1.0f : 0.0f});
        }
    }
    return mask;
}

struct NailScene {
    Engine::World world;
    Engine::Camera* camera;
    Engine::GameObject* polish;
    Engine::ColorCounter* counter;
    Engine::ColorRatioWatcher* watcher;

    NailScene(int threads, bool render) {
        auto& renderer = world.Service<Engine::RenderService>();
        renderer.SetScreenSize(kScreenW, kScreenH);
        renderer.SetThreadCount(threads);
        renderer.SetRenderEveryFrame(render);
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->SetOrthographicSize(4.8f);
        camera->SetMain(true);

        polish = Engine::GameObject::Create("Polish");
        polish->transform().SetLocalScale({kNailSize.x, kNailSize.y, 1});
        auto* mesh = polish->AddComponent<Engine::MeshRenderer>();
        const Engine::Shader& shader = Engine::Shader::Get(Engine::ShaderName::kPaintable);
        mesh->SetSharedMaterials({Engine::Material::Create(shader, "first"),
                                  Engine::Material::Create(shader, "polish")});
        polish->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
        auto* paintable = polish->AddComponent<Engine::Paintable>();
        Engine::PaintableTexture* marker = paintable->AddTexture(0);
        marker->SetBaseColor(Engine::Color::Clear());
        paintable->AddTexture(1)->SetBaseColor({1, 1, 1, 0});
        paintable->Reload();

        counter = polish->AddComponent<Engine::ColorCounter>();
        counter->SetTarget(marker);
        counter->SetColors({Game::MarkerColors::kRight, Game::MarkerColors::kWrong});
        counter->SetMask(OvalMask());
        watcher = polish->AddComponent<Engine::ColorRatioWatcher>();
        watcher->SetWatchedColor(Game::MarkerColors::kRight);
        watcher->SetRange(0, 0.9f);

        Game::PaintingAssembly::BrushSizes sizes;
        sizes.small = kBrush / 2;
        sizes.medium = sizes.eraser = kBrush;
        Game::BrushManager* brushes =
            Game::PaintingAssembly::BuildBrushes(camera, Engine::kEverythingLayerMask, sizes);
        world.Step(kDt);  // every Start
        brushes->OnSelectPaint(Game::EPaintType::Glossy, 0.2f, true);
    }

    Engine::Vector2 ScreenAt(float u, float v) const {
        const Engine::Vector3 at =
            camera->WorldToScreenPoint(polish->transform().TransformPoint({u - 0.5f, v - 0.5f, 0}));
        return {at.x, at.y};
    }
};

void BM_PaintWholeNailByStrokes(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const bool render = state.range(1) != 0;
    double worst = 0, total = 0;
    long frames = 0;
    long worstAt = 0;  // the worst frame's place in its nail (0: the press)
    // The calling thread's own processor time per frame: the paint work without the waits
    // of a loaded machine (render workers not included).
    double worstCpu = 0;
    float covered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::StaticState::ResetAll();
        auto scene = std::make_unique<NailScene>(threads, render);
        auto& input = scene->world.Service<Engine::InputSystem>();
        state.ResumeTiming();
        long frameInNail = 0;
        const auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMs();
            scene->world.Step(kDt);
            worstCpu = std::max(worstCpu, ThreadCpuMs() - cpuStart);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            if (ms > worst) {
                worst = ms;
                worstAt = frameInNail;
            }
            total += ms;
            ++frames;
            ++frameInNail;
        };
        const float rowStep = kBrush / 3 / kNailSize.y;
        constexpr float kLeft = 0.02f, kRight = 0.98f;
        input.Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, true,
                                             scene->ScreenAt(kLeft, kLeft)});
        frame();
        bool rightwards = true;
        for (float v = kLeft; v <= kRight; v += rowStep) {
            for (int f = 0; f <= kFramesPerRow; ++f) {
                const float t = static_cast<float>(f) / kFramesPerRow;
                input.Queue(Engine::MouseMoveEvent{scene->ScreenAt(
                    rightwards ? kLeft + (kRight - kLeft) * t : kRight - (kRight - kLeft) * t, v)});
                frame();
            }
            rightwards = !rightwards;
        }
        input.Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, false,
                                             scene->ScreenAt(0.5f, kRight)});
        frame();
        covered = scene->watcher->Ratio();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["worst_vs_budget"] = worst / kBudgetMs;
    state.counters["frames_per_nail"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["red_share"] = covered;
    state.counters["worst_frame_at"] = static_cast<double>(worstAt);
    state.counters["worst_frame_cpu_ms"] = worstCpu;
}
BENCHMARK(BM_PaintWholeNailByStrokes)
    ->ArgNames({"threads", "render"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
