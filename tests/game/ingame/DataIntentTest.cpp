// The per-level item offer: sizes by mode, the whole sticker catalog in the free design,
// Glossy-only pattern colours, short catalogs, independent draws and the fixed offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/GameStatic.h"
#include "game/ingame/DataIntent.h"
#include "tests/game/data/SmallContent.h"

using namespace Game;

namespace {

class DataIntentTest : public Testing::SmallContent {
protected:
    // A catalog of 15 Glossy, 3 Gradient and 3 Glitter polishes, `patterns` patterns and
    // 15 stickers; the free design offers 12 of a kind.
    void MakeCatalog(int patterns = 15) {
        // Starts from an empty catalog so that the expected ids and counts follow from the loops
        // below alone. Ids begin at 0 for Glossy, 100 for Gradient and 200 for Glitter, which
        // keeps the polishes apart.
        catalog = Testing::EmptyCatalog();
        for (int i = 0; i < 15; ++i) {
            catalog["listPaint"].push_back(Testing::PaintRecord(i, "Glossy", i / 100.0));
            catalog["listSticker"].push_back(Testing::StickerRecord(i, "sticker/s0"));
        }
        for (int i = 0; i < 3; ++i) {
            catalog["listPaintGradient"].push_back(
                Testing::PaintRecord(100 + i, "Gradient", i / 100.0));
            catalog["listPaintGlitter"].push_back(
                Testing::PaintRecord(200 + i, "Glitter", i / 100.0));
        }
        for (int i = 0; i < patterns; ++i)
            catalog["listPattern"].push_back(Testing::PatternRecord(i, "pattern/a"));
        // Smaller than the 15 stickers and patterns, so an offer of 12 can be told from the whole
        // catalog. The level mode ignores this length and offers 10.
        config["itemListLength"] = 12;
        Write();
    }

    // Stores the mode before the component exists, because the offer is drawn while it starts up
    // in the following frame. Each call creates a new object, so earlier offers stay valid for
    // comparison.
    DataIntent* Offer(EGameplayType mode) {
        GameStatic::SetGameplayType(mode);
        auto* offer = Engine::GameObject::Create("DataIntent")->AddComponent<DataIntent>();
        StepFrames(1);
        return offer;
    }

    template <class T>
    static std::vector<int> Ids(const std::vector<const T*>& items) {
        // Keeps the order of the offer; tests that do not care about order sort the result
        // themselves.
        std::vector<int> ids;
        for (const T* item : items) ids.push_back(item->ID());
        return ids;
    }
    template <class T>
    static bool Distinct(const std::vector<const T*>& items) {
        // Compares items by address: a set drops repeats, so an item offered twice makes it
        // smaller than the list.
        return std::set<const T*>(items.begin(), items.end()).size() == items.size();
    }
};

TEST_F(DataIntentTest, TheLevelModeOffersTenDistinctItemsOfEachKind) {
    MakeCatalog();
    const DataIntent& offer = *Offer(EGameplayType::Level);
    EXPECT_EQ(offer.PaintColorList().size(), 10u);
    EXPECT_EQ(offer.PatternColorList().size(), 10u);
    EXPECT_EQ(offer.PatternList().size(), 10u);
    EXPECT_EQ(offer.StickerList().size(), 10u);
    EXPECT_EQ(offer.IconList().size(), 10u);
    EXPECT_TRUE(Distinct(offer.PaintColorList()) && Distinct(offer.PatternList()) &&
                Distinct(offer.StickerList()) && Distinct(offer.IconList()));
    const DataFactorySO2& items = *DataFactorySO2::Instance();
    // Compares addresses, not ids, so a copy of a catalog item would fail.
    for (const PatternHomeItemSO* pattern : offer.PatternList())
        EXPECT_EQ(pattern, items.FindPattern(pattern->ID())) << "the catalog's own items";
}

TEST_F(DataIntentTest, TheFreeDesignOffersTheWholeStickerCatalogInOrderAndRandomIcons) {
    MakeCatalog();
    const DataIntent& offer = *Offer(EGameplayType::FreeDesign);
    std::vector<int> all(15);
    for (int i = 0; i < 15; ++i) all[static_cast<std::size_t>(i)] = i;
    // Stickers are compared unsorted, because here they must come in catalog order and in full,
    // all 15, although the free design's length is 12.
    EXPECT_EQ(Ids(offer.StickerList()), all);
    EXPECT_EQ(offer.IconList().size(), 12u);
    EXPECT_EQ(offer.PatternList().size(), 12u);
    EXPECT_EQ(offer.PaintColorList().size(), 12u);
}

TEST_F(DataIntentTest, PatternColoursAreGlossyWhilePaintingMayOfferEveryKind) {
    MakeCatalog();
    // A length of 30 exceeds the 15 + 3 + 3 = 21 polishes, so all must be offered and the counts
    // per kind are certain. With 12, a random draw could miss a kind altogether. The config is
    // written again before the offer is made.
    config["itemListLength"] = 30;
    Write();
    const DataIntent& offer = *Offer(EGameplayType::FreeDesign);
    for (const PaintHomeItemSO* polish : offer.PatternColorList())
        EXPECT_EQ(polish->PaintType(), EPaintType::Glossy);
    EXPECT_EQ(offer.PaintColorList().size(), 21u) << "all 21 polishes fit";
    const auto kinds = [&](EPaintType type) {
        return std::count_if(offer.PaintColorList().begin(), offer.PaintColorList().end(),
                             [&](const PaintHomeItemSO* p) { return p->PaintType() == type; });
    };
    EXPECT_EQ(kinds(EPaintType::Gradient), 3);
    EXPECT_EQ(kinds(EPaintType::Glitter), 3);
}

TEST_F(DataIntentTest, AShortCatalogIsOfferedWhole) {
    MakeCatalog(3);
    const DataIntent& offer = *Offer(EGameplayType::Level);
    // Ten patterns are wanted but three exist: the list must stay at three, without repeats to
    // fill it. Sorting removes the random order before the comparison.
    std::vector<int> ids = Ids(offer.PatternList());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
}

TEST_F(DataIntentTest, EveryVisitDrawsAnewAndStickersAndIconsIndependently) {
    MakeCatalog();
    const DataIntent& first = *Offer(EGameplayType::Level);
    const DataIntent& second = *Offer(EGameplayType::Level);
    // The lists are compared in order, so the same items in another sequence also count as a new
    // draw. With 10 of 15 items, an equal sequence by chance is extremely unlikely.
    EXPECT_NE(Ids(first.PatternList()), Ids(second.PatternList()));
    EXPECT_NE(Ids(first.StickerList()), Ids(first.IconList()));
}

TEST_F(DataIntentTest, TheFixedOfferTakesTheFirstItemsOfTheCatalog) {
    MakeCatalog();
    DataIntent& offer = *Offer(EGameplayType::Level);
    // Replaces the random offer drawn at start-up; despite its name the result is the same each
    // time.
    offer.RandomABC();
    const std::vector<int> first10{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(Ids(offer.PatternList()), first10);
    EXPECT_EQ(Ids(offer.StickerList()), first10);
    EXPECT_EQ(Ids(offer.IconList()), first10);
    EXPECT_EQ(Ids(offer.PatternColorList()), first10);
    // Painting starts at index 5 rather than 0. With 15 Glossy polishes the range is cut off after
    // index 14, leaving ten, and the gap is not filled with Gradient or Glitter ones.
    EXPECT_EQ(Ids(offer.PaintColorList()), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}))
        << "Glossy 5 to 19, as far as the list goes";
}

}  // namespace
