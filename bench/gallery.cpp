// Opening the collection with 50 pictures, against decoding the same 50 PNG files.
// - BM_OpenGallery: the real home scene at 1080 x 1920 on one thread, 50 pictures of
//   1080 x 1920 stored as the capture stores them (frames of the game itself, the map
//   a little further along in each); from the collection's opening (what its button
//   does) to the frame where its list is shown, each frame drawn as the game draws it
//   (what changed). The collection is closed between runs.
// - BM_DecodePictures: reading and decoding the same 50 files, nothing else.
// The counter ratio_to_decode is the opening's mean time over the decoding's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ReturningPlayer.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/storage/DataFolder.h"
#include "framework/popups/PopupHelper.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/home/HomeGameManager.h"
#include "game/popups/PopupCollection.h"
#include "game/popups/PopupCollectionTemplate.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kPictures = 50;
constexpr float kFrameSeconds = 1.0f / 60;

class Home {
public:
    Home() : platform_(kWidth, kHeight, kFrameSeconds, 400) {
        data_ = Bench::StartReturningPlayer(world_, platform_, "glamoria-gallery", 1);
        world_.scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
        Steps(120);
    }
    ~Home() {
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

    bool Shown() const {
        const auto* home = ::Game::HomeGameManager::Instance();
        return home && home->Uncovered();
    }

    // Frames of the home screen as pictures, the map dragged on a little before each.
    void TakePictures() {
        auto& input = world_.Service<::Engine::InputSystem>();
        input.Queue(::Engine::MouseButtonEvent{::Engine::MouseButton::Left, true, {800, 1700}});
        Steps(1);
        auto& render = world_.Service<::Engine::RenderService>();
        std::filesystem::create_directories(::Engine::DataFolder::PicturesPath());
        for (int i = 0; i < kPictures; ++i) {
            input.Queue(::Engine::MouseMoveEvent{{800.0f - static_cast<float>(i) * 10, 1700}});
            Steps(1);
            render.RenderFrameNow();
            const std::filesystem::path file =
                ::Engine::DataFolder::PicturesPath() / ("picture-" + std::to_string(i) + ".png");
            ::Engine::SavePng(render.Framebuffer().color(), file.string());
            ::Game::DataMain::AddToScreenshotList(file.string());
            files_.push_back(file);
        }
        input.Queue(::Engine::MouseButtonEvent{::Engine::MouseButton::Left, false, {310, 1700}});
        Steps(120);
    }
    const std::vector<std::filesystem::path>& Files() const { return files_; }

    // Opens the collection and steps until its list is shown; false if it never is.
    bool OpenGallery() {
        const ::Engine::Template* popup =
            ::Engine::TemplateLibrary::Find(::Game::kPopupCollectionTemplateName);
        if (!popup) return false;
        ::Engine::Ref<::Game::PopupCollection> gallery(
            LFramework::PopupHelper::Create<::Game::PopupCollection>(*popup));
        for (int frame = 0; frame < 1000; ++frame) {
            Steps(1);
            if (gallery && gallery->Loaded()) return gallery->Data().size() == files_.size();
        }
        return false;
    }
    void CloseGallery() {
        if (auto* gallery = ::Engine::FindObjectOfType<::Game::PopupCollection>())
            gallery->popupBehaviour->ForceClose();
        Steps(30);
    }

private:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step(kFrameSeconds);
    }

    std::filesystem::path data_;
    ::Engine::World world_;
    ::Engine::HeadlessPlatform platform_;
    std::vector<std::filesystem::path> files_;
};

double DecodeSeconds(const std::vector<std::filesystem::path>& files) {
    const auto start = Clock::now();
    for (const auto& file : files) {
        const ::Engine::PngDecodeResult picture = ::Engine::LoadPng(file.string());
        benchmark::DoNotOptimize(picture.texture);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_OpenGallery(benchmark::State& state) {
    Home home;
    if (!home.Shown()) {
        state.SkipWithError("the home screen did not open: is the content built?");
        return;
    }
    home.TakePictures();
    constexpr int kDecodeRuns = 3;
    double decode = 0;
    for (int run = 0; run < kDecodeRuns; ++run) decode += DecodeSeconds(home.Files()) / kDecodeRuns;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool shown = home.OpenGallery();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (!shown) {
            state.SkipWithError("the collection did not show the 50 pictures");
            return;
        }
        seconds += took;
        state.SetIterationTime(took);
        state.PauseTiming();
        home.CloseGallery();
        state.ResumeTiming();
    }
    state.counters["ratio_to_decode"] =
        benchmark::Counter(seconds / static_cast<double>(state.iterations()) / decode);
}

void BM_DecodePictures(benchmark::State& state) {
    Home home;
    home.TakePictures();
    for (auto _ : state) state.SetIterationTime(DecodeSeconds(home.Files()));
}

BENCHMARK(BM_OpenGallery)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_DecodePictures)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
