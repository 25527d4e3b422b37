/*
 * Checks what the data tool derives from the levels' target nails, using a small catalogue and
 * levels made in memory. Catalog parses a JSON document through ContentReader, while Nail and
 * Levels build the targets directly. Building the paint lists and marking shown polishes both
 * change the catalogue in place, so each test starts with a new one; the unused report is returned
 * as a separate result.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ContentReader.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/LevelDataSO.h"
#include "tests/game/data/CatalogJson.h"
#include "tools/content/DataTool.h"

using namespace Game;
using nlohmann::json;

namespace {

std::unique_ptr<DataFactorySO2> Catalog() {
    json document = Testing::EmptyCatalog();
    // The record's first number is its identifier and its last one the colour that targets are
    // matched against. The one Gradient polish has colour 0.9, which lets tests tell a kept entry
    // from a rebuilt list.
    document["listPaint"] = {Testing::PaintRecord(0, "Glossy", 0.0),
                             Testing::PaintRecord(1, "Glossy", 0.01),
                             Testing::PaintRecord(2, "Glossy", 0.02)};
    document["listPaint"][2]["s"] = true;
    document["listPaintGradient"] = {Testing::PaintRecord(100, "Gradient", 0.9)};
    document["listPattern"] = {Testing::PatternRecord(0, "pattern/a"),
                               Testing::PatternRecord(1, "pattern/b")};
    document["listSticker"] = {Testing::StickerRecord(0, "sticker/a"),
                               Testing::StickerRecord(1, "sticker/b"),
                               Testing::StickerRecord(2, "sticker/c")};
    Engine::ContentReader reader(document, "catalog.json");
    return DataFactorySO2::Read(reader.Root());
}

// -1 means that the nail has no pattern, sticker or icon, so a plain polish target needs only its
// type and colour.
NailLevelInfor Nail(EPaintType type, float colorID, int pattern = -1, int sticker = -1,
                    int icon = -1) {
    NailLevelInfor nail;
    nail.SetPaintType(type);
    nail.SetColorID(colorID);
    nail.SetPatternID(pattern);
    nail.SetStickerID(sticker);
    nail.SetIconID(icon);
    return nail;
}

// Each inner list becomes one level, and the outer order is the level order that the built lists
// follow.
LevelDataSO Levels(std::vector<std::vector<NailLevelInfor>> nailsPerLevel) {
    std::vector<LevelInforPtr> list;
    for (auto& nails : nailsPerLevel) {
        auto level = std::make_shared<LevelInforDataSO>();
        level->SetNailLevelInfors(std::move(nails));
        list.push_back(level);
    }
    LevelDataSO levels;
    levels.SetLevelList(std::move(list));
    return levels;
}

TEST(DataTool, GradientAndGlitterListsAreBuiltFromTheTargetsInLevelOrder) {
    auto catalog = Catalog();
    // Gradient 0.3 occurs in both levels to test for duplicates. Glitter 0.3 has the same colour
    // but another type, so it must still get its own polish.
    const LevelDataSO levels =
        Levels({{Nail(EPaintType::Gradient, 0.3f), Nail(EPaintType::Glitter, 0.3f),
                 Nail(EPaintType::Glossy, 0.01f)},
                {Nail(EPaintType::Gradient, 0.5f), Nail(EPaintType::Gradient, 0.3f),
                 Nail(EPaintType::Glitter, 0.7f)}});
    Tools::Content::BuildPaintListsFromLevels(*catalog, levels);

    ASSERT_EQ(catalog->ListPaintGradient().size(), 2u)
        << "one polish per colour; 0.9 was no target";
    // Gradient targets appear in the order 0.3, 0.5, 0.3. The first gets identifier 100, the
    // second 101, and the repeat adds nothing.
    const PaintHomeItemSO& second = catalog->ListPaintGradient()[1];
    EXPECT_EQ(second.ID(), 101);
    EXPECT_EQ(second.ColorID(), 0.5f);
    EXPECT_EQ(second.PaintType(), EPaintType::Gradient);
    EXPECT_EQ(second.ItemType(), EItemType::Paint);
    EXPECT_EQ(second.MapID(), 0);
    EXPECT_EQ(second.BoardID(), 1);
    EXPECT_TRUE(second.Showable());
    ASSERT_EQ(catalog->ListPaintGlitter().size(), 2u);
    // Glitter identifiers count from 200 in the same way: 0.3 gets 200 and 0.7 gets 201. Glitter
    // goes to board 2, Gradient to board 1.
    EXPECT_EQ(catalog->ListPaintGlitter()[1].ID(), 201);
    EXPECT_EQ(catalog->ListPaintGlitter()[1].BoardID(), 2);
    EXPECT_TRUE(catalog->ListPaint()[1].Showable()) << "a Glossy target is shown";
    EXPECT_TRUE(catalog->ListPaint()[2].Showable()) << "and nothing is hidden while building";
}

TEST(DataTool, OnlyGlossyPolishesSomeLevelUsesAreShown) {
    auto catalog = Catalog();
    // One level with one target, colour 0, which matches polish 0 only.
    Tools::Content::MarkShownGlossy(*catalog, Levels({{Nail(EPaintType::Glossy, 0.0f)}}));
    EXPECT_TRUE(catalog->ListPaint()[0].Showable());
    EXPECT_FALSE(catalog->ListPaint()[1].Showable());
    // Building the lists leaves this polish shown, as the test above checks. Hiding is the work of
    // this separate step, and no level here uses colour 0.02.
    EXPECT_FALSE(catalog->ListPaint()[2].Showable());
}

TEST(DataTool, TheUnusedReportLeavesOutEveryTargetItem) {
    auto catalog = Catalog();
    // The first nail uses polish 1, pattern 1, sticker 0 and icon 2; the second uses the Gradient
    // polish with colour 0.9.
    const Tools::Content::UnusedItems unused = Tools::Content::ReportUnusedItems(
        *catalog,
        Levels({{Nail(EPaintType::Glossy, 0.01f, 1, 0, 2)}, {Nail(EPaintType::Gradient, 0.9f)}}));
    std::vector<int> paints;
    for (const PaintHomeItemSO& paint : unused.paints) paints.push_back(paint.ID());
    // Polish 100 is missing from the result because the second level's nail uses it, so the report
    // covers Gradient polishes as well as Glossy ones.
    EXPECT_EQ(paints, (std::vector<int>{0, 2}));
    ASSERT_EQ(unused.patterns.size(), 1u);
    EXPECT_EQ(unused.patterns[0].ID(), 0);
    ASSERT_EQ(unused.stickers.size(), 1u);
    // Sticker 0 is used as a sticker and sticker 2 as an icon, which leaves only 1.
    EXPECT_EQ(unused.stickers[0].ID(), 1) << "icons are stickers too";
}

}  // namespace
