// The home frame during the reward presentation against the 16.7 ms budget of 60 frames
// a second: the real home scene of a player back from a level that gave five items,
// timed frame by frame from the gift box's opening over the dark overlay, through the
// ring of items bursting out and the box shrinking away, to the first item's flight
// into its cell and the camera's glide to the next board; then the presentation starts
// again on a fresh scene (untimed). At 1080 x 1920 and 540 x 960, on one thread and on
// two; budget_ratio is the mean frame's time over 16.7 ms, worst_ratio the slowest's.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/FrameTiming.h"
#include "bench/HomeGame.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/GameStatic.h"
#include "game/home/HomeFlyItemManager.h"

namespace {

using Game::GameStatic;

constexpr std::size_t kItems = 5;
// The screen is uncovered 1 s after the scene loads; the box opens 5 s later; the first
// item has landed and the camera glides on some 4 s after that.
constexpr int kFramesToOpen = 6 * 60;
constexpr int kTimedFrames = 4 * 60 + 30;

// Unowned catalog items whose cells are on the boards.
GameStatic::ItemList ItemsToWin() {
    const Game::DataFactorySO2& catalog = *Game::DataFactorySO2::Instance();
    std::vector<const Game::HomeItemSO*> all;
    for (const Game::PaintHomeItemSO* paint : catalog.ListAllPaint()) all.push_back(paint);
    for (const auto& pattern : catalog.ListPattern()) all.push_back(&pattern);
    for (const auto& sticker : catalog.ListSticker()) all.push_back(&sticker);
    GameStatic::ItemList items;
    for (const Game::HomeItemSO* item : all) {
        if (items.size() == kItems) break;
        if (Game::DataMain::GetCollectionItemData({item->ItemType(), item->ID()})) continue;
        if (Game::HomeFlyItemManager::Instance()->CellOf(*item)) items.push_back(item);
    }
    return items;
}

// A fresh home scene, back from a level, at the frame where the gift box opens.
std::unique_ptr<Bench::HomeGame> BackFromALevel(const benchmark::State& state) {
    auto game = std::make_unique<Bench::HomeGame>(static_cast<int>(state.range(0)),
                                                  static_cast<int>(state.range(1)),
                                                  static_cast<int>(state.range(2)));
    game->Load(LFramework::ESceneName::Home);
    game->Steps(2);
    GameStatic::SetIsCompleteLevel(true);
    GameStatic::SetListUnlockItem(ItemsToWin());
    game->RenderEveryFrame();
    game->Steps(kFramesToOpen);
    return game;
}

void BM_HomeFlyInFrame(benchmark::State& state) {
    std::unique_ptr<Bench::HomeGame> game = BackFromALevel(state);
    if (GameStatic::ListUnlockItem().size() != kItems) {
        state.SkipWithError("not enough items to win: is the content built?");
        return;
    }
    // After kTimedFrames frames the presentation starts again from a new return home,
    // untimed.
    int frames = 0;
    Bench::TimeFrames(
        state, [&] { game->Step(); },
        [&] {
            if (++frames < kTimedFrames) return;
            frames = 0;
            game.reset();
            game = BackFromALevel(state);
        });
}

BENCHMARK(BM_HomeFlyInFrame)->Apply(Bench::AtPhoneSizes);

}  // namespace

BENCHMARK_MAIN();
