// One 40-texel brush stamp with the colour counter following it, against a full recount
// of the same counter over a 512 x 512 texture, and the coverage query the fill check
// makes (which reads only the counts).
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/ColorRatioWatcher.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace {

constexpr int kTexels = 512;
constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kYellow{1, 1, 0, 1};

// A 512 x 512 polish texture on a quad of 512 world units, counted inside a nail-like
// oval mask, with a red watcher and a 40-unit (40-texel) brush.
struct PaintScene {
    Engine::World world;
    Engine::Paintable* paintable;
    Engine::ColorCounter* counter;
    Engine::ColorRatioWatcher* watcher;
    Engine::DecalPainter* painter;

    PaintScene() {
        auto* nail = Engine::GameObject::Create("Nail");
        nail->transform().SetLocalScale({kTexels, kTexels, 1});
        nail->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            Engine::Material::Create(Engine::Shader::Sprite()));
        paintable = nail->AddComponent<Engine::Paintable>();
        auto* texture = nail->AddComponent<Engine::PaintableTexture>();
        texture->SetSize(kTexels, kTexels);
        texture->SetBaseColor(Engine::Color::Clear());
        paintable->Reload();

        auto mask = Engine::Texture::Create(256, 256, "mask");
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const float dx = (x - 127.5f) / 110, dy = (y - 127.5f) / 125;
                mask->SetPixel(x, y, {1, 1, 1, dx * dx + dy * dy < 1 ? 1.0f : 0.0f});
            }
        }
        counter = nail->AddComponent<Engine::ColorCounter>();
        counter->SetColors({kRed});
        counter->SetMask(mask);
        watcher = nail->AddComponent<Engine::ColorRatioWatcher>();
        watcher->SetWatchedColor(kRed);
        watcher->SetRange(0, 0.9f);

        painter = Engine::GameObject::Create("Brush")->AddComponent<Engine::DecalPainter>();
        painter->SetSize(40);
        painter->SetHardness(0.8f);
        painter->SetBlendMode({Engine::PaintBlendKind::Replace, Engine::Color::White()});
    }
};

void BM_Stamp40WithCounter(benchmark::State& state) {
    PaintScene scene;
    int i = 0;
    for (auto _ : state) {
        // Alternate colours and wander about, so every stamp really changes its texels.
        scene.painter->SetPaintColor(i % 2 ? kRed : kYellow);
        const float x = static_cast<float>((i * 37) % 400) - 200;
        const float y = static_cast<float>((i * 53) % 400) - 200;
        scene.painter->PaintAt(*scene.paintable, {x, y, 0});
        ++i;
    }
    benchmark::DoNotOptimize(scene.counter->Count(0));
}
BENCHMARK(BM_Stamp40WithCounter);

void BM_FullRecount512(benchmark::State& state) {
    PaintScene scene;
    for (int i = 0; i < 200; ++i) {
        scene.painter->SetPaintColor(i % 3 ? kRed : kYellow);
        scene.painter->PaintAt(*scene.paintable, {static_cast<float>((i * 37) % 400) - 200,
                                                  static_cast<float>((i * 53) % 400) - 200, 0});
    }
    for (auto _ : state) {
        scene.counter->Recount();
        benchmark::DoNotOptimize(scene.counter->Count(0));
    }
}
BENCHMARK(BM_FullRecount512);

void BM_CoverageQuery(benchmark::State& state) {
    PaintScene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.watcher->Inside());
        benchmark::DoNotOptimize(scene.counter->Ratio(0));
    }
}
BENCHMARK(BM_CoverageQuery);

}  // namespace

BENCHMARK_MAIN();
