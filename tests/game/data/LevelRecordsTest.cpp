/*
 * Checks that level records load from content files, pick out their gifts, write themselves back
 * and round their colours. A test edits the JSON of one level, PutLevel writes it with its
 * materials and the level list, and LoadList reads all of it through LevelDataSO. The edits must
 * come before PutLevel, since later changes to the JSON do not reach the files. The tests of the
 * empty gift skin and of the rounding need no files.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/ContentProblems.h"
#include "game/data/LevelDataSO.h"
#include "game/data/LevelInforDataSO.h"
#include "tests/game/data/ContentFixture.h"
#include "tests/game/data/LevelJson.h"

using namespace Game;
using nlohmann::json;

namespace {

class LevelRecordsTest : public Testing::ContentFixture {
protected:
    // Level 0 as the only level, with its ten material files.
    void PutLevel(json level) {
        // The names match the material paths that NailRecord builds for "Levels/0", and 0.01 and
        // 0.02 repeat its colorID and patternColor, so record and material agree.
        for (int i = 0; i < 5; ++i) {
            Put("Levels/0/" + std::to_string(i) + "_polish.json", Testing::MaterialRecord(0.01));
            Put("Levels/0/" + std::to_string(i) + "_pattern.json", Testing::MaterialRecord(0.02));
        }
        Put("Levels/0/Level.json", level);
        // The list names the level without its .json extension.
        Put("Levels/LevelDataSO.json", json{{"levelList", {"Levels/0/Level"}}});
    }

    // The caller has to keep the returned pointer while it uses records from GetLevel, which are
    // held by reference. The message after EXPECT_TRUE is evaluated on failure alone, so front()
    // is not called on an empty list.
    std::shared_ptr<LevelDataSO> LoadList() {
        ContentProblems problems;
        auto list = LevelDataSO::Load(LevelDataSO::kResourcePath, problems);
        EXPECT_TRUE(problems.Empty()) << problems.Lines().front();
        return list;
    }
};

// Pairs make the item type part of the comparison, which LevelGiftInfor::Equals leaves out.
std::vector<std::pair<int, EItemType>> Keys(const std::vector<LevelGiftInfor>& gifts) {
    std::vector<std::pair<int, EItemType>> keys;
    for (const LevelGiftInfor& gift : gifts) keys.emplace_back(gift.ID(), gift.ItemType());
    return keys;
}

TEST_F(LevelRecordsTest, AvailableGiftsAreTheUnlockableOnesEachIdentifierOnce) {
    json level = Testing::LevelRecord("Levels/0");
    // Sticker 4 cannot be unlocked and is skipped, so it does not stop Pattern 4 further on. Paint
    // 7 is taken first, and both later gifts with identifier 7 are dropped. What remains is Paint
    // 7, then Pattern 4.
    level["levelGiftInfors"] = {Testing::GiftRecord(4, "Sticker", false),
                                Testing::GiftRecord(7, "Paint"), Testing::GiftRecord(7, "Pattern"),
                                Testing::GiftRecord(4, "Pattern", true, "Ads"),
                                Testing::GiftRecord(7, "Paint", true, "Ads")};
    PutLevel(level);
    const auto list = LoadList();
    const LevelInforDataSO& record = list->GetLevel(0);
    EXPECT_EQ(Keys(record.GetAvalableGift()), (std::vector<std::pair<int, EItemType>>{
                                                  {7, EItemType::Paint}, {4, EItemType::Pattern}}))
        << "gifts with the same identifier count once, whatever their type; a gift that "
           "cannot be unlocked never counts";
    EXPECT_EQ(record.GetAvalableGift()[1].UnlockType(), EUnlockType::Ads);
    // The two gifts differ in everything but the identifier, and still count as equal.
    EXPECT_TRUE(LevelGiftInfor(7, EItemType::Paint, true, EUnlockType::Free)
                    .Equals(LevelGiftInfor(7, EItemType::Sticker, false, EUnlockType::Ads)));
}

TEST_F(LevelRecordsTest, ReadsEveryFieldOfTheLevelAndItsNails) {
    json level = Testing::LevelRecord("Levels/0");
    level["designType"] = "ToeNail";
    level["totalSecondToUnlock"] = 90;
    // Nail 3 gets values unlike the defaults, so a field that is not read would show up as -1 or
    // as the default placement.
    level["nailLevelInfors"][3]["stickerID"] = 12;
    level["nailLevelInfors"][3]["stickerInfor"] = Testing::Placement(30, 0.1, -0.2, 0.4);
    PutLevel(level);
    const auto list = LoadList();
    const LevelInforDataSO& record = list->GetLevel(0);
    EXPECT_EQ(record.DesignType(), EDesignType::ToeNail);
    EXPECT_EQ(record.TotalSecondToUnlock(), 90);
    EXPECT_EQ(record.GiftSkin(), "2");
    const NailLevelInfor& nail = record.NailLevelInfor(3);
    EXPECT_EQ(nail.StickerID(), 12);
    EXPECT_EQ(nail.StickerInfor(),
              StickerObjectInfor(30, Engine::Vector2(0.1f, -0.2f), Engine::Vector2(0.4f, 0.4f)));
    ASSERT_NE(nail.PatternMaterial(), nullptr);
    // 0.02 comes from the file 3_pattern.json, which shows that the path in the record led to a
    // loaded material.
    EXPECT_EQ(nail.PatternMaterial()->GetFloat(Engine::kColorID), 0.02f);
    // Comparing the whole level also covers the fields that have no check of their own above.
    EXPECT_EQ(json::parse(record.ToJson().dump()), level) << "the tool writes back what it read";
}

TEST_F(LevelRecordsTest, AnEmptyGiftSkinShowsSkinOne) {
    LevelInforDataSO level;
    level.SetGiftSkin("");
    EXPECT_EQ(level.GiftSkin(), "1");
    level.SetGiftSkin("gold");
    EXPECT_EQ(level.GiftSkin(), "gold");
}

TEST(ColourRounding, TwoDecimalsTiesToEven) {
    struct Case {
        double in;
        float out;
    };
    // 0.125 and 0.375 are exact halves; 0.0049 rounds down, 0.4451 up.
    for (const Case c : {Case{0.125, 0.12f}, Case{0.375, 0.38f}, Case{0.0049, 0.0f},
                         Case{0.4451, 0.45f}, Case{0.5, 0.5f}}) {
        // 0.125 is 12.5 hundredths and goes to the even 12, while 37.5 goes up to 38; rounding
        // halves up would give 0.13 for the first. Both ties survive the cast to float because
        // they are exact in binary.
        EXPECT_EQ(RoundColorID(static_cast<float>(c.in)), c.out) << c.in;
    }
}

TEST_F(LevelRecordsTest, ForcingColoursRoundsThemIntoRecordsAndMaterials) {
    json level = Testing::LevelRecord("Levels/0");
    // 0.125 is a tie and becomes 0.12; 0.3749 is 37.49 hundredths and becomes 0.37. Nail 2 is
    // Gradient, so its 0.123 has to come through with all three decimals.
    level["nailLevelInfors"][1]["colorID"] = 0.125;
    level["nailLevelInfors"][1]["patternColor"] = 0.3749;
    level["nailLevelInfors"][2]["paintType"] = "Gradient";
    level["nailLevelInfors"][2]["colorID"] = 0.123;
    PutLevel(level);
    auto list = LoadList();
    list->ForcePattern();
    list->ForcePaintable();
    const NailLevelInfor& glossy = list->GetLevel(0).NailLevelInfor(1);
    EXPECT_EQ(glossy.ColorID(), 0.12f);
    // The material files were written with 0.01 and 0.02, so the new values here show that the
    // rounded colour was copied from the record into the material as well.
    EXPECT_EQ(glossy.NailMaterial()->GetFloat(Engine::kColorID), 0.12f);
    EXPECT_EQ(glossy.PatternColor(), 0.37f);
    EXPECT_EQ(glossy.PatternMaterialAsset()->GetFloat("_ColorID"), 0.37f);
    EXPECT_EQ(list->GetLevel(0).NailLevelInfor(2).ColorID(), 0.123f)
        << "only Glossy polish colours are forced";
}

}  // namespace
