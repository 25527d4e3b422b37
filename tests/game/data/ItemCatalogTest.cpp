/*
 * Checks how DataFactorySO2 finds items in its catalog and how its editing operations rebuild that
 * catalog. The ItemCatalogTest cases write the catalog file into a temporary content folder first,
 * then go through the static lookups and the shared instance. The ItemCatalogAuthoring cases set
 * up no content folder: they parse a document with Read and work on an object of their own. Both
 * kinds start from the same Catalog document, so a change to its identifiers or colours affects
 * nearly all expectations below.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ContentReader.h"
#include "engine/render/Sprite.h"
#include "game/data/DataFactorySO2.h"
#include "tests/game/data/CatalogJson.h"
#include "tests/game/data/ContentFixture.h"

using namespace Game;
using nlohmann::json;
using Testing::PaintRecord;
using Testing::PatternRecord;
using Testing::StickerRecord;

namespace {

// Six Glossy, six Gradient and two Glitter polishes; the Glitter polish 200 shares its
// colour with Gradient polish 100.
json Catalog() {
    json catalog = Testing::EmptyCatalog();
    // Identifiers 0 to 5 get the colours 0.00 to 0.05, and 100 to 105 get 0.50 to 0.55.
    for (int i = 0; i < 6; ++i) {
        catalog["listPaint"].push_back(PaintRecord(i, "Glossy", i / 100.0));
        catalog["listPaintGradient"].push_back(PaintRecord(100 + i, "Gradient", (50 + i) / 100.0));
    }
    catalog["listPaintGlitter"].push_back(PaintRecord(200, "Glitter", 0.5));
    catalog["listPaintGlitter"].push_back(PaintRecord(201, "Glitter", 0.7));
    catalog["listPattern"].push_back(PatternRecord(0, "pattern/dots"));
    catalog["listPattern"].push_back(PatternRecord(1, "pattern/hearts"));
    // Identifier 2 is left out, so this pattern sits at index 2 with identifier 3, which the
    // sticker below has too.
    catalog["listPattern"].push_back(PatternRecord(3, "pattern/stars"));
    catalog["listSticker"].push_back(StickerRecord(3, "sticker/bear"));
    return catalog;
}

class ItemCatalogTest : public Testing::ContentFixture {
protected:
    // The base constructor has already made this folder the content folder, and the file is in
    // place before a test body makes its first lookup.
    ItemCatalogTest() { Put("SingletonAssets/Game.DataFactorySO2.json", Catalog()); }
};

TEST_F(ItemCatalogTest, PolishIdentifiersAreSearchedGlossyThenGradientThenGlitter) {
    const PaintHomeItemSO* found = DataFactorySO2::GetPaintByID(105);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->PaintType(), EPaintType::Gradient);
    // Comparing addresses shows that the lookup returns the list's own element and not a copy.
    // Polish 105 is the sixth Gradient entry, hence index 5.
    EXPECT_EQ(found, &DataFactorySO2::Instance()->ListPaintGradient()[5]);
    EXPECT_EQ(DataFactorySO2::GetPaintByID(201)->ColorID(), 0.7f);
    // 106 is one past the last Gradient identifier.
    EXPECT_EQ(DataFactorySO2::GetPaintByID(106), nullptr);
}

TEST_F(ItemCatalogTest, KindAndColourFindOnlyTheExactColourInThatKindsList) {
    // 0.5 is exact in binary, so nextafter gives the very next float, about 0.50000006, and a
    // lookup with a tolerance would wrongly accept it.
    const float stored = 0.5f;
    ASSERT_NE(DataFactorySO2::GetPaintByID(EPaintType::Gradient, stored), nullptr);
    EXPECT_EQ(DataFactorySO2::GetPaintByID(EPaintType::Gradient, std::nextafter(stored, 1.0f)),
              nullptr)
        << "a colour one bit off is another colour";
    const PaintHomeItemSO* glitter = DataFactorySO2::GetPaintByID(EPaintType::Glitter, stored);
    ASSERT_NE(glitter, nullptr);
    EXPECT_EQ(glitter->ID(), 200) << "never the Gradient polish of the same colour";
    // 0.51 is the colour of Gradient polish 101, and no Glitter polish has it.
    EXPECT_EQ(DataFactorySO2::GetPaintByID(EPaintType::Glitter, 0.51f), nullptr)
        << "Gradient colours are not Glitter ones";
    EXPECT_EQ(DataFactorySO2::GetPaintByID(EPaintType::Glossy, 0.03f)->ID(), 3);
}

TEST_F(ItemCatalogTest, ListAllPaintListsGlitterBeforeGradient) {
    std::vector<int> ids;
    for (const PaintHomeItemSO* paint : DataFactorySO2::Instance()->ListAllPaint()) {
        ids.push_back(paint->ID());
    }
    // The Glitter identifiers 200 and 201 come before 100, so the result is not sorted by
    // identifier and callers must not rely on that.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 200, 201, 100, 101, 102, 103, 104, 105}));
}

TEST_F(ItemCatalogTest, PatternsAndStickersAreFoundByIdentifierAndPicture) {
    ASSERT_NE(DataFactorySO2::GetPatternByID(3), nullptr);
    ASSERT_NE(DataFactorySO2::GetStickerByID(3), nullptr);
    EXPECT_EQ(DataFactorySO2::GetPatternByID(3)->PreviewName(), "pattern/stars");
    EXPECT_EQ(DataFactorySO2::GetStickerByID(3)->PreviewName(), "sticker/bear")
        << "pattern 3 and sticker 3 are different items";
    // Pattern 0 exists but sticker 0 does not, so a search in the wrong list would show here.
    EXPECT_EQ(DataFactorySO2::GetStickerByID(0), nullptr);

    EXPECT_EQ(DataFactorySO2::GetPatternID("pattern/hearts"), 1);
    EXPECT_EQ(DataFactorySO2::GetPatternID("pattern/nothing"), -1);
    // The sprite is matched by its name, so a blank 2x2 texture is enough. The second sprite below
    // shares that texture but is given no name, and finds nothing.
    const auto texture = Engine::Texture::Create(2, 2);
    Engine::Sprite::Settings bear;
    bear.name = "sticker/bear";
    EXPECT_EQ(DataFactorySO2::GetStickerID(*Engine::Sprite::Create(texture, bear)), 3);
    EXPECT_EQ(DataFactorySO2::GetStickerID(*Engine::Sprite::Create(texture)), -1);
}

TEST_F(ItemCatalogTest, AnUnreadableCatalogFindsNothing) {
    // The explicit std::string picks the raw text overload of Put; a bare literal would convert
    // equally well to a string or to json and not compile.
    Put("SingletonAssets/Game.DataFactorySO2.json", std::string("{"));
    EXPECT_EQ(DataFactorySO2::GetPaintByID(0), nullptr);
    EXPECT_EQ(DataFactorySO2::GetPatternID("pattern/dots"), -1);
}

// EXPECT_TRUE is used because a fatal ASSERT cannot return from a function with a result. The
// catalog outlives the reader, which ends with this call.
std::unique_ptr<DataFactorySO2> Read(const json& document) {
    Engine::ContentReader reader(document, "catalog.json");
    auto catalog = DataFactorySO2::Read(reader.Root());
    EXPECT_TRUE(reader.Ok()) << reader.ErrorText();
    return catalog;
}

TEST(ItemCatalogAuthoring, ListsAreBuiltFromPicturesAndPlacedAfresh) {
    json document = Catalog();
    document["temps"] = {"pattern/a", "pattern/b"};
    // Identifier 7 at index 2 breaks the match of identifier and position, which DefaultMapBoardID
    // restores further down.
    document["listPaint"][2]["id"] = 7;
    document["listPaint"][2]["mapID"] = 0;
    document["listSticker"][0]["boardID"] = 4;
    auto catalog = Read(document);

    catalog->ResetID();
    EXPECT_EQ(catalog->ListPaint()[2].MapID(), -1);
    EXPECT_EQ(catalog->ListSticker()[0].BoardID(), -1);

    // The three patterns are replaced by one for each name in temps, with the position as the
    // identifier. The size is asserted first because index 1 is read next.
    catalog->ApplieToPattern();
    ASSERT_EQ(catalog->ListPattern().size(), 2u);
    EXPECT_EQ(catalog->ListPattern()[1].ID(), 1);
    EXPECT_EQ(catalog->ListPattern()[1].PreviewName(), "pattern/b");
    EXPECT_EQ(catalog->ListPattern()[1].ColorID(), -1);
    EXPECT_EQ(catalog->ListPattern()[1].MapID(), -1);
    // Stickers are built from the same temps list, so the first one now shows a pattern picture.
    // This also creates the sticker at index 1 that is unlocked below; the document had one
    // sticker.
    catalog->ApplieToSticker();
    EXPECT_EQ(catalog->ListSticker()[0].ItemType(), EItemType::Sticker);
    EXPECT_EQ(catalog->ListSticker()[0].PreviewName(), "pattern/a");

    // The identifier 7 set above becomes 2 again, the item's position.
    catalog->DefaultMapBoardID();
    EXPECT_EQ(catalog->ListPaint()[2].ID(), 2);

    // Identifiers equal positions by now, so 4 and 1 mean the same item either way. The neighbours
    // checked below must stay locked.
    catalog->UnlockPaint(4);
    catalog->UnlockSticker(1);
    EXPECT_TRUE(catalog->ListPaint()[4].UnlockByDefault());
    EXPECT_FALSE(catalog->ListPaint()[3].UnlockByDefault());
    EXPECT_TRUE(catalog->ListSticker()[1].UnlockByDefault());
    EXPECT_FALSE(catalog->ListPattern()[1].UnlockByDefault());
}

TEST(ItemCatalogAuthoring, WritesBackWhatItReads) {
    const json document = Catalog();
    // The whole documents are compared, so a colour read as the float 0.01f has to be written as
    // 0.01 and not as the widened 0.0099999998.
    EXPECT_EQ(json::parse(Read(document)->ToJson().dump()), document);
}

}  // namespace
