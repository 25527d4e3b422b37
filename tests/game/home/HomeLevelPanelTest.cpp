// The home panel of the next level, driven through the screen: a tap opens the level; a
// stored level outside the list (every level done, or a broken save) shows the "all
// done" state, opens nothing and keeps the rest of the progress; the level's gift box
// wears the level's skin; a foot level's preview uses the toenail masks. The level scene
// opened for a level outside the list goes home instead.
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;

class HomeLevelPanelTest : public Testing::HomeSceneTest {};

TEST_F(HomeLevelPanelTest, ATapOnThePanelCoversTheScreenAndOpensTheStoredLevel) {
    PassGuidedDesign();
    DataMain::SetCurrentLevel(3);
    OpenHome();
    input.Tap(ScreenOf(Panel()));
    StepSeconds(1);
    EXPECT_TRUE(LevelOpened());
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::Level);
    EXPECT_EQ(GameStatic::CurrentLevel(), 3);
}

// A stored level outside the list: `past` levels past the end, or -1 for a negative one.
class StoredLevelOutsideTheList : public Testing::HomeSceneTest,
                                  public ::testing::WithParamInterface<int> {};

TEST_P(StoredLevelOutsideTheList, ShowsAllDoneOpensNothingAndKeepsTheProgress) {
    const int count = static_cast<int>(LevelDataSO::Main()->LevelList().size());
    const int stored = GetParam() < 0 ? GetParam() : count + GetParam();
    PassGuidedDesign();
    DataMain::SetCurrentLevel(stored);
    DataMain::AddCollectionItemData({EItemType::Sticker, 9});
    OpenHome();
    ASSERT_TRUE(Panel().full && Panel().container);
    EXPECT_TRUE(Panel().full->ActiveSelf());
    EXPECT_FALSE(Panel().container->ActiveSelf());
    EXPECT_FALSE(Panel().levelTimer->container->ActiveSelf());
    input.Tap(ScreenOf(Panel()));
    StepSeconds(1);
    EXPECT_FALSE(LevelOpened());
    EXPECT_EQ(DataMain::CurrentLevel(), stored);
    EXPECT_TRUE(DataMain::GetCollectionItemData({EItemType::Sticker, 9}));
}

INSTANTIATE_TEST_SUITE_P(PastTheEndOrNegative, StoredLevelOutsideTheList,
                         ::testing::Values(0, 7, -1));

TEST_F(HomeLevelPanelTest, TheLevelSceneOpenedOutsideTheListGoesHome) {
    PassGuidedDesign();
    for (const int counter : {-1, static_cast<int>(LevelDataSO::Main()->LevelList().size())}) {
        SCOPED_TRACE("level counter " + std::to_string(counter));
        DataMain::SetCurrentLevel(counter);
        GameStatic::SetGameplayType(EGameplayType::Level);
        GameStatic::SetCurrentLevel(counter);
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Ingame));
        StepSeconds(1.6f);
        EXPECT_FALSE(LevelOpened());
        EXPECT_TRUE(world().scenes().GetSceneByBuildIndex(
                        static_cast<int>(LFramework::ESceneName::Home)) != nullptr);
    }
}

TEST_F(HomeLevelPanelTest, TheGiftBoxWearsTheLevelsSkinAndAFootLevelUsesToenailMasks) {
    PassGuidedDesign();
    const auto& levels = LevelDataSO::Main()->LevelList();
    int foot = 0;
    while (levels[static_cast<std::size_t>(foot)]->DesignType() != EDesignType::ToeNail) ++foot;
    DataMain::SetCurrentLevel(foot);
    OpenHome();
    const LevelInforDataSO& level = *levels[static_cast<std::size_t>(foot)];
    EXPECT_EQ(Panel().skeletonGift->SkinName(), level.GiftSkin());
    EXPECT_FALSE(Panel().nailUI->gameObject().ActiveSelf());
    ASSERT_TRUE(Panel().toeNailUI->gameObject().ActiveSelf());
    const auto toeMasks = SpriteFactorySO::MaskToeNailTextures();
    const UINailItem& nail = *Panel().toeNailUI->listUINailItem[0];
    EXPECT_EQ(nail.mask->sprite(), toeMasks[static_cast<std::size_t>(level.MaskID())]);
    EXPECT_EQ(nail.shapeMesh->sharedMaterial()->GetTexture(Engine::kMaskTex),
              toeMasks[static_cast<std::size_t>(level.MaskID())]->texture());
    EXPECT_EQ(nail.shapeMesh->sharedMaterial()->GetTexture(Engine::kMainTex),
              SpriteFactorySO::ShapeToeNailSprite()->texture());
}

}  // namespace
