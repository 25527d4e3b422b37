// The hand and foot sets: nail shapes and skin colours clamped into their lists, the
// skin event, dressing the set up as a level record, and the authoring lookups.
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "framework/events/Messenger.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/SpriteFactorySO.h"
#include "tests/game/ingame/IngameScene.h"

using namespace Game;
using Strings = std::vector<std::string>;

namespace {

// The hand gets two nail shapes and two skins, so the highest valid index is 1 and clamping at
// either end gives a different picture.
class HandSetTest : public Testing::IngameScene {
protected:
    HandSetTest() {
        sprites["maskNailTextures"] = {"mask/nail", "mask/toe"};
        // The second skin has a main picture and no item pictures, so an empty item list has to be
        // accepted.
        sprites["handBG"] = {{{"main", "hand/main"}, {"items", {"hand/finger0"}}},
                             {{"main", "hand/finger0"}, {"items", nlohmann::json::array()}}};
        Write();
    }
    // Reads the mask through the nail itself, so it shows what was applied and not what was
    // requested. The mask must already be set.
    static std::string MaskOf(const NailParts& parts) { return parts.nail->Mask()->Name(); }
};

// -3 falls back to index 0 and 99 to index 1, while MaskID() still returns the raw number. Code
// that indexes a list with it has to clamp again.
TEST_F(HandSetTest, MasksAreClampedIntoTheListWhileTheRequestIsKept) {
    Build();
    hand.set->SetMask(-3);
    EXPECT_EQ(hand.set->MaskID(), -3);
    for (const NailParts& parts : hand.nails) EXPECT_EQ(MaskOf(parts), "mask/nail");
    hand.set->SetMask(99);
    EXPECT_EQ(hand.set->MaskID(), 99);
    for (const NailParts& parts : hand.nails) EXPECT_EQ(MaskOf(parts), "mask/toe");
    foot.set->SetMask(3);
    EXPECT_EQ(MaskOf(foot.nails[0]), "mask/nail") << "the foot's own list";
}

TEST_F(HandSetTest, SkinColoursComeFromTheSetsOwnListClamped) {
    Build();
    hand.set->SetHandColor(7);
    // Here the stored id is the clamped one, 7 becoming 1, unlike MaskID(), which keeps the
    // request.
    EXPECT_EQ(hand.set->HandBGColorID(), 1);
    foot.set->SetHandColor(7);
    EXPECT_EQ(foot.set->HandBGColorID(), 0) << "the foot has one skin";
    EXPECT_EQ(hand.skin->shown, (Strings{"hand/finger0"}));
    EXPECT_EQ(foot.skin->shown, (Strings{"foot/main"}));
    // The event reaches the visible hand, which adds a second entry. The foot's list stays at the
    // one entry from its direct call.
    LFramework::Messenger::Broadcast(GameEvent::ChangeHandBG, 0);
    EXPECT_EQ(hand.skin->shown, (Strings{"hand/finger0", "hand/main"}));
    EXPECT_EQ(foot.skin->shown, (Strings{"foot/main"})) << "the hidden foot has not started";
}

// Uses one record for both sets. Each stamps its own design type on it, so the hand goes last and
// the later checks run on a record marked as a nail design.
TEST_F(HandSetTest, ALevelRecordDressesUpEveryNail) {
    Build();
    Game::ContentProblems problems;
    auto record = LevelInforDataSO::Load("Levels/0/Level", problems);
    // Has to stop the test here, since the record is dereferenced from now on.
    ASSERT_TRUE(record);
    foot.set->SetInforDataSO(record);
    foot.set->DataSOToLevel();
    EXPECT_EQ(record->DesignType(), EDesignType::ToeNail) << "the set's own design type";

    hand.set->SetInforDataSO(record);
    hand.set->DataSOToLevel();
    EXPECT_EQ(record->DesignType(), EDesignType::Nail);
    const Nail& patterned = *HandNail(0).nail;
    EXPECT_TRUE(patterned.PatternLayer()->gameObject().ActiveSelf());
    EXPECT_EQ(patterned.PatternLayer()->MainTexName(), "pattern/a");
    EXPECT_FLOAT_EQ(patterned.PatternLayer()->GetFloat(Engine::kColorID),
                    record->NailLevelInfor(0).PatternColor());
    // The step components are recorders here, so one entry means that the target was shown exactly
    // once.
    ASSERT_EQ(HandNail(0).sticker->targets.size(), 1u);
    EXPECT_EQ(HandNail(0).sticker->targets[0].sprite, "sticker/s0");
    EXPECT_FALSE(HandNail(0).icons->gameObject().ActiveSelf());
    ASSERT_EQ(HandNail(1).icons->targets.size(), 1u);
    EXPECT_EQ(HandNail(1).icons->targets[0].sprite, "sticker/s1");

    const Nail& gradient = *HandNail(2).nail;
    EXPECT_FALSE(gradient.PatternLayer()->gameObject().ActiveSelf()) << "no pattern";
    // The hidden pattern layer still gets the plain picture, so no texture from an earlier design
    // stays on it.
    EXPECT_EQ(gradient.PatternLayer()->GetTexture(Engine::kMainTex),
              SpriteFactorySO::SolidSprite()->texture());
    EXPECT_EQ(gradient.PaintAbleLayer()->GetTexture(Engine::kMainTex),
              SpriteFactorySO::TextureGradientDefault());
    EXPECT_EQ(gradient.PaintAbleLayer()->GetTexture(Engine::kColorTex),
              SpriteFactorySO::GradientColor());
    EXPECT_FLOAT_EQ(gradient.PaintAbleLayer()->GetFloat(Engine::kColorID),
                    record->NailLevelInfor(2).ColorID());
    // Nail 3 is solid, so its colour table must differ from the gradient one just checked on nail
    // 2.
    EXPECT_EQ(HandNail(3).nail->PaintAbleLayer()->GetTexture(Engine::kColorTex),
              SpriteFactorySO::SolidColor());
}

// Looks items up both by sprite and by name; the result is the index in the list, or -1 when
// nothing matches. The background picture exists but is in no pattern entry, so it tests a real
// sprite that is not found.
TEST_F(HandSetTest, LookupsFindTheFirstMatchingPictureOrNothing) {
    Build();
    const DataFactorySO2& items = *DataFactorySO2::Instance();
    const Engine::SpritePtr pattern = Engine::SpriteLibrary::Find("pattern/a");
    EXPECT_EQ(TotalNail::FindID(items.ListPattern(), *pattern), 0);
    EXPECT_EQ(TotalNail::FindID(items.ListPattern(), *Engine::SpriteLibrary::Find("bg/0")), -1);
    EXPECT_EQ(TotalNail::FindID(items.ListPattern(), "pattern/a"), 0);
    EXPECT_EQ(TotalNail::FindID(items.ListSticker(), "sticker/s1"), 1);
    EXPECT_EQ(TotalNail::FindID(items.ListSticker(), "pattern/a"), -1);
}

}  // namespace
