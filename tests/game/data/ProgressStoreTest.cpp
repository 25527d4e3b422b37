/*
 * Checks the two places where progress is kept: GameStatic, which holds values for the current
 * run, and DataMain, which is stored in the data folder. A restart is played through by resetting
 * all static state and pointing DataFolder at the same folder again, after which GameStatic is
 * back at its start values and DataMain reads its file. The last test also sets up a catalog, to
 * see which items TempData hands to a new player.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/storage/DataFolder.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/TempData.h"
#include "tests/framework/data/DataBlockWorld.h"
#include "tests/game/data/CatalogJson.h"
#include "tests/support/TempFolder.h"

using namespace Game;
using nlohmann::json;

namespace {

using ProgressStoreTest = Testing::DataBlockWorld;

TEST_F(ProgressStoreTest, GameStaticStartsWithItsStartUpValues) {
    // This start value differs from the stored level of a new player, which is 0 in DataMain, so
    // the two must not be taken for each other.
    EXPECT_EQ(GameStatic::CurrentLevel(), 2) << "until the loading scene copies the stored level";
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::FreeDesign);
    EXPECT_EQ(GameStatic::DesignType(), EDesignType::Nail);
    EXPECT_EQ(GameStatic::GiftSkin(), "1");
    EXPECT_FALSE(GameStatic::SelectNail());
    EXPECT_FALSE(GameStatic::IsCompleteLevel());
    EXPECT_TRUE(GameStatic::ListUnlockItem().empty());
    EXPECT_TRUE(GameStatic::ListBonusUnlockItem().empty());

    GameStatic::SetCurrentLevel(7);
    GameStatic::SetGameplayType(EGameplayType::Level);
    // Both values were changed first, so the checks that follow cannot pass by leftover defaults.
    Engine::StaticState::ResetAll();
    EXPECT_EQ(GameStatic::CurrentLevel(), 2) << "a new run starts afresh";
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::FreeDesign);
}

TEST_F(ProgressStoreTest, ANewPlayerStartsWithTheDefaults) {
    EXPECT_EQ(DataMain::CurrentLevel(), 0);
    EXPECT_EQ(DataMain::MascotID(), 1);
    EXPECT_EQ(DataMain::LastFinishLevelTime(), kEarliestDate);
    EXPECT_FALSE(DataMain::ShowRate());
    EXPECT_TRUE(DataMain::FinishTotalNail().empty());
    EXPECT_TRUE(DataMain::ScreenshotList().empty());
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton));
}

TEST_F(ProgressStoreTest, OwnedItemsAreKeyedByTypeAndIdentifierAndListedOnce) {
    // Adding the same item twice keeps one entry. Sticker 3 is not found although Pattern 3 is
    // owned, because the type is part of the key.
    DataMain::AddCollectionItemData(HomeItemDataSaver(EItemType::Pattern, 3));
    DataMain::AddCollectionItemData(HomeItemDataSaver(EItemType::Pattern, 3));
    EXPECT_TRUE(DataMain::GetCollectionItemData(HomeItemDataSaver(EItemType::Pattern, 3)));
    EXPECT_FALSE(DataMain::GetCollectionItemData(HomeItemDataSaver(EItemType::Sticker, 3)));
    EXPECT_EQ(DataMain::CollectionItemData().size(), 1u);

    // Nails behave like a set, so a repeated call adds nothing, while screenshots are appended
    // each time.
    DataMain::FinishNail(2);
    DataMain::FinishNail(2);
    DataMain::SetSelectNail(4);
    DataMain::SetSelectNail(4);
    DataMain::AddToScreenshotList("a.png");
    DataMain::AddToScreenshotList("a.png");
    EXPECT_EQ(DataMain::FinishTotalNail(), std::vector<int>{2});
    EXPECT_EQ(DataMain::SelectNail(), std::vector<int>{4});
    EXPECT_EQ(DataMain::ScreenshotList(), (std::vector<std::string>{"a.png", "a.png"}))
        << "the same picture name may be listed twice";
}

TEST_F(ProgressStoreTest, ProgressSurvivesARestart) {
    DataMain::SetDoneTutorial(ETutotialPosition::OpenPaintPopup);
    // The stored values differ from those of a new player, 12 against 0 and mascot 0 against 1, so
    // reading defaults after the restart would fail the checks.
    DataMain::SetCurrentLevel(12);
    DataMain::SetMascotID(0);
    // The time is compared for equality after the restart, so storing it must not round it.
    const DateTime finished = UtcNow();
    DataMain::SetLastFinishLevelTime(finished);
    DataMain::AddCollectionItemData(HomeItemDataSaver(EItemType::Paint, 104));
    ChangeScene();  // a save point

    Engine::StaticState::ResetAll();  // the next run, with the same data folder
    // The folder has to be set after the reset and before the first DataMain call, which reads the
    // saved file.
    Engine::DataFolder::SetPath(dataFolder().Path());
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutotialPosition::OpenPaintPopup));
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutotialPosition::OpenPatternPopup));
    EXPECT_EQ(DataMain::CurrentLevel(), 12);
    EXPECT_EQ(DataMain::MascotID(), 0);
    EXPECT_EQ(DataMain::LastFinishLevelTime(), finished);
    EXPECT_TRUE(DataMain::GetCollectionItemData(HomeItemDataSaver(EItemType::Paint, 104)));
}

TEST_F(ProgressStoreTest, ASaveFileWithoutSomeListsLoadsThemEmpty) {
    // In the save file an item type is a number, here 1 for Sticker, whereas the catalog files
    // write its name. The lists, the tutorial state and the time of the last finish are left out.
    Store("Game.DataMain", json{{"currentLevel", 5},
                                {"collectionItemData", {{{"id", 2}, {"itemType", 1}}}},
                                {"mascotID", 0}});
    EXPECT_EQ(DataMain::CurrentLevel(), 5);
    EXPECT_EQ(DataMain::MascotID(), 0);
    EXPECT_TRUE(DataMain::GetCollectionItemData(HomeItemDataSaver(EItemType::Sticker, 2)));
    EXPECT_TRUE(DataMain::ScreenshotList().empty());
    EXPECT_TRUE(DataMain::FinishTotalNail().empty());
    EXPECT_TRUE(DataMain::SelectNail().empty());
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutotialPosition::Capture));
    EXPECT_EQ(DataMain::LastFinishLevelTime(), kEarliestDate);
    // Appending must also work on a list that the file did not contain.
    DataMain::AddToScreenshotList("first.png");
    EXPECT_EQ(DataMain::ScreenshotList().size(), 1u);
}

TEST_F(ProgressStoreTest, TempDataOwnsEveryItemOwnedFromTheStart) {
    // The folder is declared first and lives to the end of the test, so the catalog is still there
    // when TempData asks for it in the frame below.
    Testing::TempFolder content;
    Engine::Resources::SetContentFolder(content.Path());
    json catalog = Testing::EmptyCatalog();
    // One item is owned in each of four lists. Polish 1 and pattern 0 are not, and must be missing
    // from the result.
    catalog["listPaint"] = {Testing::PaintRecord(0, "Glossy", 0.0, true),
                            Testing::PaintRecord(1, "Glossy", 0.01)};
    catalog["listPaintGlitter"] = {Testing::PaintRecord(200, "Glitter", 0.2, true)};
    catalog["listPattern"] = {Testing::PatternRecord(0, "p", false),
                              Testing::PatternRecord(1, "q", true)};
    catalog["listSticker"] = {Testing::StickerRecord(0, "s", true)};
    content.Put("SingletonAssets/Game.DataFactorySO2.json", catalog.dump());

    Engine::GameObject::Create("Loading")->AddComponent<TempData>();
    // The component does its work during this frame, so the collection can be checked only
    // afterwards.
    StepFrames(1);
    // The order is part of the check: paints, with Glitter after Glossy, then patterns, then
    // stickers. Paint 0 and Sticker 0 are both kept, as their types differ.
    EXPECT_EQ(DataMain::CollectionItemData(),
              (std::vector<HomeItemDataSaver>{{EItemType::Paint, 0},
                                              {EItemType::Paint, 200},
                                              {EItemType::Pattern, 1},
                                              {EItemType::Sticker, 0}}));
}

}  // namespace
