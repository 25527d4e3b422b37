// What every start prepares in the stored progress, through the start and loading
// scenes as the game runs them: a fresh player has nails 2, 3 and 4 finished; with both
// testing aids off only the owned-from-start items are owned; the loading screen ends
// on the home screen with the start and loading scenes gone.
#include <gtest/gtest.h>

#include "game/data/DataFactorySO2.h"
#include "game/home/Loading.h"
#include "game/popups/FirstStartChoices.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;

class LoadingTest : public Testing::HomeSceneTest {
protected:
    void Start(bool passTutorial) {
        // Not a first start: the consent and age were answered before.
        FirstStartChoices::SaveConsent(true);
        FirstStartChoices::SaveAgeAsked();
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Idle));
        StepSeconds(1.6f);
        Loading* loading = Engine::FindObjectOfType<Loading>();
        ASSERT_NE(loading, nullptr);
        loading->passTutorial = passTutorial;
        loading->unlockAll = false;
        StepSeconds(13);
    }
};

TEST_F(LoadingTest, AFreshPlayerHasNailsTwoToFourFinishedAndOwnsOnlyTheStartItems) {
    Start(false);
    EXPECT_EQ(DataMain::FinishTotalNail(), (std::vector<int>{2, 3, 4}));
    std::vector<HomeItemDataSaver> startItems;
    const DataFactorySO2& catalog = *DataFactorySO2::Instance();
    for (const PaintHomeItemSO* paint : catalog.ListAllPaint())
        if (paint->UnlockByDefault()) startItems.emplace_back(EItemType::Paint, paint->ID());
    for (const PatternHomeItemSO& pattern : catalog.ListPattern())
        if (pattern.UnlockByDefault()) startItems.emplace_back(EItemType::Pattern, pattern.ID());
    for (const StickerHomeItemSO& sticker : catalog.ListSticker())
        if (sticker.UnlockByDefault()) startItems.emplace_back(EItemType::Sticker, sticker.ID());
    ASSERT_FALSE(startItems.empty());
    EXPECT_EQ(DataMain::CollectionItemData().size(), startItems.size());
    for (const HomeItemDataSaver& item : startItems)
        EXPECT_TRUE(DataMain::GetCollectionItemData(item)) << item.ID();
}

TEST_F(LoadingTest, TheLoadingScreenEndsOnTheHomeScreenAlone) {
    Start(true);
    EXPECT_EQ(DataMain::FinishTotalNail().size(), 5u);
    EXPECT_EQ(world().scenes().SceneCount(), 1);
    EXPECT_NE(world().scenes().GetSceneByBuildIndex(static_cast<int>(LFramework::ESceneName::Home)),
              nullptr);
    const HomeGameManager* home = HomeGameManager::Instance();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->Uncovered());
}

}  // namespace
