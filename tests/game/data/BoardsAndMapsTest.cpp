/*
 * Tests how collection boards get their lists of item identifiers and how a map stamps its own and
 * its boards' identifiers on the listed items. Boards are filled from a number range, from picture
 * names looked up in a small catalog, or from JSON files that a map configuration leads to. The
 * catalog is built in memory, and only the map test writes files.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ContentReader.h"
#include "game/data/CollectionBoardDataSO.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/MapConfigSO.h"
#include "tests/game/data/CatalogJson.h"
#include "tests/game/data/ContentFixture.h"

using namespace Game;
using nlohmann::json;

namespace {

// Paints, patterns and stickers share the identifiers 0 and 1 on purpose, so a lookup in the wrong
// list finds an item and shows up in the tests. The gradient paint has 100, apart from the glossy
// ones.
std::unique_ptr<DataFactorySO2> SmallCatalog() {
    json document = Testing::EmptyCatalog();
    document["listPaint"] = {Testing::PaintRecord(0, "Glossy", 0.0),
                             Testing::PaintRecord(1, "Glossy", 0.01)};
    document["listPaintGradient"] = {Testing::PaintRecord(100, "Gradient", 0.0)};
    document["listPattern"] = {Testing::PatternRecord(0, "pattern/dots"),
                               Testing::PatternRecord(1, "pattern/hearts")};
    document["listSticker"] = {Testing::StickerRecord(0, "sticker/bear"),
                               Testing::StickerRecord(1, "sticker/cat")};
    Engine::ContentReader reader(document, "catalog.json");
    return DataFactorySO2::Read(reader.Root());
}

TEST(CollectionBoards, GenerateIDListsTheRangeFromAUpToB) {
    CollectionBoardDataSO board;
    // The upper bound is left out: 3 to 7 gives four items, ending with 6.
    board.GenerateID(3, 7);
    EXPECT_EQ(board.ListItemID(), (std::vector<int>{3, 4, 5, 6}));
    // An equal or reversed range gives an empty list, and the list from the call before is
    // replaced, not extended.
    board.GenerateID(5, 5);
    EXPECT_TRUE(board.ListItemID().empty());
    board.GenerateID(6, 2);
    EXPECT_TRUE(board.ListItemID().empty());
}

TEST(CollectionBoards, PicturesBecomeIdentifiersAndUnmatchedOnesMinusOne) {
    const auto catalog = SmallCatalog();
    CollectionBoardDataSO board;
    // The result keeps the order and length of these names, with -1 holding the place of a name
    // that the chosen type lacks.
    board.SetTemps({"pattern/hearts", "pattern/none", "sticker/cat", "pattern/dots"});
    board.GetSOFromSprite(EItemType::Pattern, *catalog);
    // "sticker/cat" exists in the catalog, but not among the patterns, so it counts as unmatched
    // here. The sticker run below turns this round: only that name is found.
    EXPECT_EQ(board.ListItemID(), (std::vector<int>{1, -1, -1, 0}));
    board.GetSOFromSprite(EItemType::Sticker, *catalog);
    EXPECT_EQ(board.ListItemID(), (std::vector<int>{-1, -1, 1, -1}));
    board.GetSOFromSprite(EItemType::Paint, *catalog);
    // The identifiers from the sticker run are cleared, not left standing.
    EXPECT_TRUE(board.ListItemID().empty()) << "polish boards are not built from pictures";
}

class MapsTest : public Testing::ContentFixture {};

TEST_F(MapsTest, SettingMapAndBoardPlacesEveryListedItemOnItsBoard) {
    Put("Maps/MapConfigSO.json", json{{"allMap", {"Maps/Map2"}}});
    Put("Maps/Map2.json", json{{"collectionDataSO", {"Maps/Polish", "Maps/Stickers"}}, {"id", 2}});
    // Of the four entries, 1 is a glossy paint and 100 a gradient, both reached as paints. No item
    // has -1 or 57, and these must be passed over without stopping the rest. The stored map
    // identifier is -1, so a 2 read later comes from the call under test.
    Put("Maps/Polish.json", json{{"temps", json::array()},
                                 {"listItemID", {1, 100, -1, 57}},
                                 {"mapID", -1},
                                 {"id", 4},
                                 {"itemType", "Paint"}});
    Put("Maps/Stickers.json", json{{"temps", json::array()},
                                   {"listItemID", {1}},
                                   {"mapID", -1},
                                   {"id", 5},
                                   {"itemType", "Sticker"}});
    ContentProblems problems;
    const auto maps = MapConfigSO::Load(MapConfigSO::kResourcePath, problems);
    // The message is evaluated only if the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(problems.Empty()) << problems.Lines().front();
    auto catalog = SmallCatalog();

    // Both boards list a 1; the board's item type decides whether paint 1 or sticker 1 is meant.
    maps->AllMap()[0]->SetMapAndBoardID(*catalog);
    for (const CollectionBoardPtr& board : maps->AllMap()[0]->CollectionData()) {
        EXPECT_EQ(board->MapID(), 2);
    }
    EXPECT_EQ(catalog->FindPaint(1)->MapID(), 2);
    EXPECT_EQ(catalog->FindPaint(1)->BoardID(), 4);
    EXPECT_EQ(catalog->FindPaint(100)->BoardID(), 4);
    EXPECT_EQ(catalog->FindSticker(1)->BoardID(), 5);
    EXPECT_EQ(catalog->FindPattern(1)->MapID(), -1) << "pattern 1 is not the sticker 1 listed";
    // Paint 0 is on no board, so it keeps -1.
    EXPECT_EQ(catalog->FindPaint(0)->MapID(), -1);
    // The new map identifier must also reach the board's JSON, or saving would write the old -1.
    EXPECT_EQ(json::parse(maps->AllMap()[0]->CollectionData()[0]->ToJson().dump())["mapID"], 2);
}

}  // namespace
