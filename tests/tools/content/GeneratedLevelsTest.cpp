// The levels as the generator authors them, checked on the shipped content: the ramp,
// the feet, the waiting times, the gifts, the target materials and target items.
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "tests/support/TestWorld.h"
#include "tests/tools/content/ShippedContent.h"
#include "tools/content/GiftDealer.h"
#include "tools/content/JsonFormat.h"
#include "tools/content/LevelGenerator.h"
#include "tools/content/TargetMaterials.h"

using namespace Game;
using Tools::Content::ContentWorkspace;

namespace {

// Each test runs on a fixture built anew, so every one starts from its own workspace over the
// shipped folders, and Level(n) counts levels from 0.
class GeneratedLevelsTest : public Testing::TestWorld {
protected:
    GeneratedLevelsTest() : workspace(Testing::ShippedFolders()) {}

    const AuthoredContent& Content() { return workspace.Content(); }
    const LevelInforDataSO& Level(int n) { return *Content().levels->LevelList().at(n); }

    ContentWorkspace workspace;
};

// Later checks read levels by index, so a load problem stops the test here. Between them the
// checks pin the level at which each decoration must be present.
TEST_F(GeneratedLevelsTest, TheRampStartsWithPolishAndBringsInPatternsStickersAndIcons) {
    ASSERT_TRUE(workspace.LoadProblems().Empty());
    // Takes the predicate as a generic argument so one counter serves all three decorations. An ID
    // of -1 means the nail has none.
    const auto count = [](const LevelInforDataSO& level, auto has) {
        int n = 0;
        for (const NailLevelInfor& nail : level.NailLevelInfors()) n += has(nail) ? 1 : 0;
        return n;
    };
    const auto patterned = [](const NailLevelInfor& n) { return n.PatternID() != -1; };
    const auto stickered = [](const NailLevelInfor& n) { return n.StickerID() != -1; };
    const auto iconed = [](const NailLevelInfor& n) { return n.IconID() != -1; };
    for (int n = 0; n < 2; ++n) {
        // No count can be negative, so a sum of 0 proves that all three are 0.
        EXPECT_EQ(count(Level(n), patterned) + count(Level(n), stickered) + count(Level(n), iconed),
                  0)
            << "level " << n << " is polish only";
    }
    EXPECT_GT(count(Level(2), patterned), 0);
    EXPECT_EQ(count(Level(3), stickered), 0);
    EXPECT_GT(count(Level(4), stickered), 0);
    EXPECT_GT(count(Level(6), iconed), 0);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(Level(n).DesignType(), EDesignType::Nail) << n;
        EXPECT_EQ(Level(n).TotalSecondToUnlock(), 0) << n;
    }
    EXPECT_EQ(Level(5).DesignType(), EDesignType::ToeNail);
    // Starts at 6 so that the first comparison is with level 5. Equal waits pass here, so a flat
    // ramp would too; the strict check after the loop rules that out.
    for (int n = 6; n < static_cast<int>(Content().levels->LevelList().size()); ++n) {
        EXPECT_GE(Level(n).TotalSecondToUnlock(), Level(n - 1).TotalSecondToUnlock()) << n;
    }
    EXPECT_GT(Level(59).TotalSecondToUnlock(), Level(5).TotalSecondToUnlock());
}

TEST_F(GeneratedLevelsTest, GiftsAreOneToThreeFreeAndAtMostTwoBonusWithDistinctIdentifiers) {
    for (const LevelInforPtr& level : Content().levels->LevelList()) {
        int free = 0, bonus = 0;
        // The set is made afresh for each level, so an identifier may return in another level but
        // not twice in one.
        std::set<int> ids;
        for (const LevelGiftInfor& gift : level->LevelGiftInfors()) {
            (gift.UnlockType() == EUnlockType::Free ? free : bonus) += 1;
            EXPECT_TRUE(ids.insert(gift.ID()).second)
                << level->ResourcePath() << " gives " << gift.ID() << " twice";
            EXPECT_TRUE(gift.Unlockable());
        }
        EXPECT_GE(free, 1) << level->ResourcePath();
        EXPECT_LE(free, 3) << level->ResourcePath();
        EXPECT_LE(bonus, 2) << level->ResourcePath();
        // Equal sizes mean that the level offers as many gifts as it lists.
        EXPECT_EQ(level->GetAvalableGift().size(), level->LevelGiftInfors().size());
    }
}

TEST_F(GeneratedLevelsTest, EveryTargetMaterialFollowsItsNail) {
    for (const LevelInforPtr& level : Content().levels->LevelList()) {
        for (const NailLevelInfor& nail : level->NailLevelInfors()) {
            // Both materials are dereferenced below, so a null one must end the test instead of
            // merely being recorded.
            ASSERT_TRUE(nail.NailMaterialAsset() && nail.PatternMaterialAsset());
            EXPECT_EQ(nail.NailMaterialAsset()->GetFloat("_ColorID"), nail.ColorID());
            EXPECT_EQ(nail.PatternMaterialAsset()->GetFloat("_ColorID"), nail.PatternColor());
            // The pattern colour must be a fixed point of RoundColorID: rounding it again gives
            // the same value. For the nail's own colour this is asked only of glossy polish.
            EXPECT_EQ(RoundColorID(nail.PatternColor()), nail.PatternColor())
                << "forcing changes nothing";
            if (nail.PaintType() == EPaintType::Glossy) {
                EXPECT_EQ(RoundColorID(nail.ColorID()), nail.ColorID());
            }
        }
    }
}

// The pickers mark the offered item that is the target's: no two polishes may look the
// same (kind and colour), and every target item must be in the catalog to be offered.
TEST_F(GeneratedLevelsTest, EveryTargetItemIsOneItemOfTheCatalog) {
    const DataFactorySO2& catalog = *Content().catalog;
    // The pair is compared exactly, so the same colour may appear under two kinds, and two colours
    // that differ at all count as different looks.
    std::set<std::pair<EPaintType, float>> looks;
    for (const PaintHomeItemSO* paint : catalog.ListAllPaint()) {
        EXPECT_TRUE(looks.emplace(paint->PaintType(), paint->ColorID()).second)
            << "two polishes of kind " << static_cast<int>(paint->PaintType()) << " and colour "
            << paint->ColorID();
    }
    for (const LevelInforPtr& level : Content().levels->LevelList()) {
        for (const NailLevelInfor& nail : level->NailLevelInfors()) {
            SCOPED_TRACE(level->ResourcePath() + " nail " + std::to_string(nail.ID()));
            EXPECT_NE(catalog.FindPaint(nail.PaintType(), nail.ColorID()), nullptr);
            // A pattern's colour is looked up as a glossy polish, whatever kind of polish the nail
            // itself wears.
            if (nail.PatternID() != -1) {
                EXPECT_NE(catalog.FindPattern(nail.PatternID()), nullptr);
                EXPECT_NE(catalog.FindPaint(EPaintType::Glossy, nail.PatternColor()), nullptr);
            }
            // Stickers and icons share one catalog lookup, so both identifiers go through
            // FindSticker, and -1 is skipped as none.
            for (const int decal : {nail.StickerID(), nail.IconID()}) {
                if (decal != -1) {
                    EXPECT_NE(catalog.FindSticker(decal), nullptr) << "sticker " << decal;
                }
            }
        }
    }
}

TEST_F(GeneratedLevelsTest, TheSameSeedAuthorsTheSameLevels) {
    // Every call generates into a fresh workspace, so one run cannot feed on the result of
    // another. The levels are joined as JSON text in list order, which makes a change in order
    // count as a difference too.
    const auto authored = [&](std::uint64_t seed) {
        ContentWorkspace copy(Testing::ShippedFolders());
        Tools::Content::GenerateLevels(copy.Content(), {seed, 12});
        std::ostringstream text;
        for (const LevelInforPtr& level : copy.Content().levels->LevelList()) {
            text << Tools::Content::FormatContentJson(level->ToJson());
        }
        return text.str();
    };
    EXPECT_EQ(authored(3), authored(3));
    EXPECT_NE(authored(3), authored(4));
}

TEST(PatternTiling, FollowsThePatternSlider) {
    using Tools::Content::PatternTiling;
    const auto root = PatternTiling(EPatternType::Scale, 0.5f, 1.25f);
    EXPECT_EQ(root.scale, Engine::Vector2(1, 1.25f));
    EXPECT_EQ(root.offset, Engine::Vector2(0, 0));
    // The zoom keeps the middle of the nail in place. Taking uv * scale + offset, the middle gives
    // 0.5 * 0.5 + 0.25 = 0.5 across and 0.5 * 1 + 0.5 = 1 down, the same as 0.5 * 1 and 0.5 * 2
    // without zoom.
    const auto zoomedOut = PatternTiling(EPatternType::Scale, 0.0f, 2.0f);
    EXPECT_EQ(zoomedOut.scale, Engine::Vector2(0.5f, 1.0f));
    EXPECT_EQ(zoomedOut.offset, Engine::Vector2(0.25f, 0.5f));
    // For a sliding pattern the third argument divides instead of multiplying: 1 / 1.25 = 0.8. The
    // slider changes the vertical offset and leaves the horizontal one at 0.
    const auto slid = PatternTiling(EPatternType::Move, 1.0f, 1.25f);
    EXPECT_EQ(slid.scale, Engine::Vector2(1, 0.8f));
    EXPECT_EQ(slid.offset, Engine::Vector2(0, 0.5f));
}

}  // namespace
