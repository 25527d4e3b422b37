/*
 * Checks the player's progress in `DataMain` and the values of the current run in `GameStatic`,
 * mostly by setting or storing something and reading it back through the same classes. A restart
 * is played within one test: `ChangeScene` saves, `StaticState::ResetAll` drops what is in memory,
 * and `DataFolder::SetPath` names the folder to read from. That order matters, since whatever is
 * not saved before the reset is lost. Other tests put a JSON document or whole save files in the
 * data folder first and then look at what `DataMain` makes of them.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/data/LDataProduct.h"
#include "framework/data/LDataResource.h"
#include "framework/data/LDataSettings.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/TempData.h"
#include "tests/framework/data/DataBlockWorld.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/game/data/CatalogJson.h"
#include "tests/support/TempFolder.h"

using namespace Game;
using nlohmann::json;

namespace {

using ProgressStoreTest = Testing::DataBlockWorld;

// The start values hold before anything is set and again after `ResetAll`, so no test or run
// inherits the level or mode of the one before it.
TEST_F(ProgressStoreTest, GameStaticStartsWithItsStartUpValues) {
    EXPECT_EQ(GameStatic::CurrentLevel(), 2) << "until the loading scene copies the stored level";
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::FreeDesign);
    EXPECT_EQ(GameStatic::DesignType(), EDesignType::Nail);
    EXPECT_EQ(GameStatic::GiftSkin(), "1");
    EXPECT_FALSE(GameStatic::SelectNail());
    EXPECT_FALSE(GameStatic::IsCompleteLevel());
    EXPECT_TRUE(GameStatic::ListUnlockItem().empty());
    EXPECT_TRUE(GameStatic::ListBonusUnlockItem().empty());

    // Both values differ from the start values, 7 against 2 and `Level` against `FreeDesign`;
    // otherwise the checks after the reset would pass without any reset.
    GameStatic::SetCurrentLevel(7);
    GameStatic::SetGameplayType(EGameplayType::Level);
    Engine::StaticState::ResetAll();
    EXPECT_EQ(GameStatic::CurrentLevel(), 2) << "a new run starts afresh";
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::FreeDesign);
}

// No save is stored here, so these are the values for an absent file. The stored level starts at 0
// while `GameStatic` starts at 2, and the mascot starts at 1, not 0; tests that prove a value was
// really loaded have to pick something else.
TEST_F(ProgressStoreTest, ANewPlayerStartsWithTheDefaults) {
    EXPECT_EQ(DataMain::CurrentLevel(), 0);
    EXPECT_EQ(DataMain::MascotID(), 1);
    EXPECT_EQ(DataMain::LastFinishLevelTime(), kEarliestDate);
    EXPECT_FALSE(DataMain::ShowRate());
    EXPECT_TRUE(DataMain::FinishTotalNail().empty());
    EXPECT_TRUE(DataMain::ScreenshotList().empty());
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton));
}

// Adding an owned item a second time leaves the list as it was. The key is the pair of type and
// identifier: Pattern 3 being owned says nothing about Sticker 3.
TEST_F(ProgressStoreTest, OwnedItemsAreKeyedByTypeAndIdentifierAndListedOnce) {
    DataMain::AddCollectionItemData(HomeItemDataSaver(EItemType::Pattern, 3));
    DataMain::AddCollectionItemData(HomeItemDataSaver(EItemType::Pattern, 3));
    EXPECT_TRUE(DataMain::GetCollectionItemData(HomeItemDataSaver(EItemType::Pattern, 3)));
    EXPECT_FALSE(DataMain::GetCollectionItemData(HomeItemDataSaver(EItemType::Sticker, 3)));
    EXPECT_EQ(DataMain::CollectionItemData().size(), 1u);

    // Repeating a nail neither lists it twice nor takes it out again: `SetSelectNail(4)` called
    // two times still gives {4}, so it does not act as a toggle. Only the screenshot list keeps
    // repeats.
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
    // Level 12 and mascot 0 are both unlike a new player's 0 and 1, so a save that was not read
    // back cannot pass for one that was.
    DataMain::SetCurrentLevel(12);
    DataMain::SetMascotID(0);
    // The time is kept in a variable because it is compared for equality after the restart: the
    // save has to hold it without rounding.
    const DateTime finished = UtcNow();
    DataMain::SetLastFinishLevelTime(finished);
    DataMain::AddCollectionItemData(HomeItemDataSaver(EItemType::Paint, 104));
    // Has to come before the reset, which leaves only what is in the data folder.
    ChangeScene();  // a save point

    Engine::StaticState::ResetAll();  // the next run, with the same data folder
    Engine::DataFolder::SetPath(dataFolder().Path());
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutotialPosition::OpenPaintPopup));
    // A step never marked stays undone, so the steps are saved one by one and not as a single
    // flag.
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutotialPosition::OpenPatternPopup));
    EXPECT_EQ(DataMain::CurrentLevel(), 12);
    EXPECT_EQ(DataMain::MascotID(), 0);
    EXPECT_EQ(DataMain::LastFinishLevelTime(), finished);
    EXPECT_TRUE(DataMain::GetCollectionItemData(HomeItemDataSaver(EItemType::Paint, 104)));
}

TEST_F(ProgressStoreTest, ASaveFileWithoutSomeListsLoadsThemEmpty) {
    // Only three fields are present. The item reads back as Sticker 2, so `itemType` 1 stands for
    // `Sticker`; the numbers of that enum are part of the save format and must not be reordered.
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
    // A list the file did not have must also take new entries, not just read as empty.
    DataMain::AddToScreenshotList("first.png");
    EXPECT_EQ(DataMain::ScreenshotList().size(), 1u);
}

// `TempData` gives the player the catalog items marked as owned from the start. The paint and
// glitter lists both end up under `EItemType::Paint`, and the expected vector fixes the order too:
// paints, glitter, patterns, stickers.
TEST_F(ProgressStoreTest, TempDataOwnsEveryItemOwnedFromTheStart) {
    Testing::TempFolder content;
    // The test's own folder replaces the content before `TempData` is created, so the result
    // depends on the few records below and not on the shipped catalog.
    Engine::Resources::SetContentFolder(content.Path());
    json catalog = Testing::EmptyCatalog();
    // Paint 1 and pattern 0 are not marked and must be missing from the result. Paint 0 and
    // sticker 0 share an identifier on purpose: both have to be listed, since the type tells them
    // apart.
    catalog["listPaint"] = {Testing::PaintRecord(0, "Glossy", 0.0, true),
                            Testing::PaintRecord(1, "Glossy", 0.01)};
    catalog["listPaintGlitter"] = {Testing::PaintRecord(200, "Glitter", 0.2, true)};
    catalog["listPattern"] = {Testing::PatternRecord(0, "p", false),
                              Testing::PatternRecord(1, "q", true)};
    catalog["listSticker"] = {Testing::StickerRecord(0, "s", true)};
    content.Put("SingletonAssets/Game.DataFactorySO2.json", catalog.dump());

    Engine::GameObject::Create("Loading")->AddComponent<TempData>();
    // One frame is enough for the component to fill the collection; nothing else in the test calls
    // for it.
    StepFrames(1);
    EXPECT_EQ(DataMain::CollectionItemData(),
              (std::vector<HomeItemDataSaver>{{EItemType::Paint, 0},
                                              {EItemType::Paint, 200},
                                              {EItemType::Pattern, 1},
                                              {EItemType::Sticker, 0}}));
}

}  // namespace

namespace {

// Save files as an earlier version of the game wrote them: a returning player's
// progress must come back whole, whatever is renamed in the code.
TEST_F(ProgressStoreTest, SaveFilesOfAnEarlierVersionLoadWithEveryField) {
    // `copy_file` without options throws when the target exists, so the data folder must not yet
    // hold a save of the same name.
    for (const auto& file : std::filesystem::directory_iterator(
             std::filesystem::path(GLAMORIA_TEST_FIXTURES) / "saves")) {
        std::filesystem::copy_file(file.path(), dataFolder().Path() / file.path().filename());
    }
    Engine::StaticState::ResetAll();  // the next start, with these files in the data folder
    Engine::DataFolder::SetPath(dataFolder().Path());
    // The capture begins before the first value is read, so a warning given while loading is
    // caught by the checks at the end.
    Testing::LogCapture log;
    EXPECT_EQ(DataMain::CurrentLevel(), 7);
    EXPECT_EQ(DataMain::LastFinishLevelTime(),
              DateTime(std::chrono::microseconds(63840000000000000LL)));
    EXPECT_EQ(DataMain::MascotID(), 1);
    EXPECT_TRUE(DataMain::ShowRate());
    EXPECT_EQ(DataMain::FinishTotalNail(), (std::vector<int>{0, 3}));
    EXPECT_EQ(DataMain::SelectNail(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton));
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutotialPosition::Capture));
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutotialPosition::Finish));
    EXPECT_EQ(DataMain::CollectionItemData(),
              (std::vector<HomeItemDataSaver>{{EItemType::Paint, 101}, {EItemType::Sticker, 3}}));
    EXPECT_EQ(
        DataMain::ScreenshotFiles(),
        std::vector<std::filesystem::path>{Engine::DataFolder::PicturesPath() / "design-0001.png"})
        << "an absolute path of the old form is found by its name in the pictures folder";
    // The three switches are not all alike, so one read in place of another would show for sound.
    EXPECT_FALSE(LFramework::LDataSettings::MusicEnabled());
    EXPECT_FALSE(LFramework::LDataSettings::VibrationEnabled());
    EXPECT_TRUE(LFramework::LDataSettings::SoundEnabled());
    EXPECT_EQ(LFramework::LDataResource::GetResourceData(LFramework::LResourceType::Coin)->Data(),
              120);
    EXPECT_EQ(LFramework::LDataResource::GetResourceData(LFramework::LResourceType::Gem)->Data(),
              5);
    EXPECT_EQ(LFramework::LDataResource::GetResourceData(LFramework::LResourceType::Live)->Data(),
              3);
    EXPECT_EQ(LFramework::LDataProduct::GetProductValue("remove_ads", 0), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("RateShown"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("name"), "Mia");
    // `front()` is reached only when the check fails, since gtest evaluates the streamed message
    // just then; on an empty list it is not called.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Screenshots are stored relative to the pictures folder and joined to the current one when read,
// so the list stays valid after the data folder moves.
TEST_F(ProgressStoreTest, PicturesAreStoredWithinThePicturesFolderAndMoveWithIt) {
    const std::filesystem::path pictures = Engine::DataFolder::PicturesPath();
    // Three cases: a file directly in the folder keeps its name, one in a subfolder keeps `2027/`
    // as well, and one from outside the folder is cut down to its file name.
    DataMain::AddToScreenshotList((pictures / "design-1.png").string());
    DataMain::AddToScreenshotList((pictures / "2027" / "design-2.png").string());
    DataMain::AddToScreenshotList("/elsewhere/design-3.png");
    EXPECT_EQ(DataMain::ScreenshotList(),
              (std::vector<std::string>{"design-1.png", "2027/design-2.png", "design-3.png"}));
    ChangeScene();

    Testing::TempFolder moved;
    // Takes the save files along to the new place. The test writes no pictures, so what is
    // compared below are paths, whether or not such files exist.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder().Path())) {
        std::filesystem::copy(file.path(), moved.Path() / file.path().filename());
    }
    Engine::StaticState::ResetAll();
    Engine::DataFolder::SetPath(moved.Path());
    EXPECT_EQ(DataMain::ScreenshotFiles(),
              (std::vector<std::filesystem::path>{moved.Path() / "pictures/design-1.png",
                                                  moved.Path() / "pictures/2027/design-2.png",
                                                  moved.Path() / "pictures/design-3.png"}));
}

// The names are put straight into the save file, so `AddToScreenshotList` never sees them and the
// reading side has to deal with them. The second begins inside the folder, but `a/../../b.png`
// comes to `../b.png`, one level above it. Both are reduced to their file names.
TEST_F(ProgressStoreTest, ASavedPictureNeverLeadsOutOfThePicturesFolder) {
    Store("Game.DataMain", json{{"screenshotList", {"../../secret.png", "a/../../b.png"}}});
    const std::filesystem::path pictures = Engine::DataFolder::PicturesPath();
    EXPECT_EQ(DataMain::ScreenshotFiles(),
              (std::vector<std::filesystem::path>{pictures / "secret.png", pictures / "b.png"}));
}

// The shipped content has 60 levels, two mascots and no polish 999.
TEST_F(ProgressStoreTest, AValueTheContentCannotUseIsBroughtBackWithinIt) {
    // One stored document and what must be read from it; fields the document leaves out are
    // expected at their defaults, such as mascot 1.
    struct Case {
        json stored;
        int level;
        int mascot;
        std::size_t owned;
        std::vector<int> nails;
    };
    const json item = {{"id", 3}, {"itemType", 1}};
    // Numbers are brought to the nearest end of their range: level 61 becomes 60 and -4 becomes 0,
    // mascot 7 becomes 1 and -1 becomes 0. Entries of lists are dropped instead: of three owned
    // items only Sticker 3 remains, and nails {0, 5, -1, 4} leave {0, 4} in their order.
    const Case cases[] = {
        {{{"currentLevel", 61}}, 60, 1, 0, {}},
        {{{"currentLevel", -4}}, 0, 1, 0, {}},
        {{{"currentLevel", 2147483647}}, 60, 1, 0, {}},
        {{{"mascotID", 7}}, 0, 1, 0, {}},
        {{{"mascotID", -1}}, 0, 0, 0, {}},
        {{{"collectionItemData",
           {item, {{"id", 999}, {"itemType", 2}}, {{"id", 1}, {"itemType", 9}}}}},
         0,
         1,
         1,
         {}},
        {{{"finishTotalNail", {0, 5, -1, 4}}}, 0, 1, 0, {0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        // Each case starts as a new run; without the reset the progress read for the case before
        // would still be in memory.
        Engine::StaticState::ResetAll();
        Engine::DataFolder::SetPath(dataFolder().Path());
        json stored = c.stored;
        // `showRate` is false by default, so reading true proves that one bad value does not throw
        // away the whole save.
        stored["showRate"] = true;
        Store("Game.DataMain", stored);
        Testing::LogCapture log;
        EXPECT_EQ(DataMain::CurrentLevel(), c.level);
        EXPECT_EQ(DataMain::MascotID(), c.mascot);
        EXPECT_EQ(DataMain::CollectionItemData().size(), c.owned);
        EXPECT_EQ(DataMain::FinishTotalNail(), c.nails);
        EXPECT_TRUE(DataMain::ShowRate()) << "the rest of the progress is kept";
        // Every correction must leave a warning; a value changed in silence fails the test.
        EXPECT_FALSE(log.Warnings().empty());
    }
}

}  // namespace
