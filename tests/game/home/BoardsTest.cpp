// The collection boards of the home map and the level preview, built by the home scene
// from the game's content: a polish board skips the polishes that are not shown and
// leaves its last cells empty; a sticker the player owns is drawn with the unlocked
// material as its board is built, one not owned keeps the board's; a slid pattern of
// scale 0.75 on a preview nail is not shifted.
#include <gtest/gtest.h>

#include "game/data/DataFactorySO2.h"
#include "game/data/SpriteFactorySO.h"
#include "game/home/BoardUI.h"
#include "game/home/StickerItemUI.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;

class BoardsTest : public Testing::HomeSceneTest {
protected:
    BoardsTest() { PassGuidedDesign(); }

    static BoardUI* BoardOf(EItemType type, int boardID) {
        for (BoardUI* board : Engine::FindObjectsOfType<BoardUI>())
            if (board->ItemType() == type && board->ID() == boardID) return board;
        return nullptr;
    }
};

TEST_F(BoardsTest, APolishBoardSkipsHiddenPolishesAndLeavesItsLastCellsEmpty) {
    OpenHome();
    const BoardUI* board = BoardOf(EItemType::Paint, 0);
    ASSERT_NE(board, nullptr);
    std::vector<int> shown;
    for (int id : board->collectionBoardDataSO->ListItemID()) {
        const PaintHomeItemSO* paint = DataFactorySO2::GetPaintByID(id);
        if (paint && paint->Showable()) shown.push_back(id);
    }
    ASSERT_LT(shown.size(), board->collectionBoardDataSO->ListItemID().size());
    const auto& cells = board->ListCollectionItemUI();
    ASSERT_GT(cells.size(), shown.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->ID(), i < shown.size() ? shown[i] : -1);
    }
}

TEST_F(BoardsTest, AnOwnedStickerIsDrawnUnlockedAsItsBoardIsBuilt) {
    const BoardUI* board = nullptr;
    DataMain::AddCollectionItemData({EItemType::Sticker, 40});
    OpenHome();
    for (BoardUI* candidate : Engine::FindObjectsOfType<BoardUI>())
        if (candidate->ItemType() == EItemType::Sticker && candidate->FindItemByID(40))
            board = candidate;
    ASSERT_NE(board, nullptr);
    const auto* owned = dynamic_cast<const StickerItemUI*>(board->FindItemByID(40));
    ASSERT_NE(owned, nullptr);
    EXPECT_TRUE(owned->IsUnlock());
    EXPECT_EQ(owned->spriteIcon->sharedMaterial(), SpriteFactorySO::DefaultMaterial());
    for (const auto& cell : board->ListCollectionItemUI()) {
        const auto* sticker = dynamic_cast<const StickerItemUI*>(cell.Get());
        if (!sticker || sticker->ID() == -1 ||
            DataMain::GetCollectionItemData({EItemType::Sticker, sticker->ID()}))
            continue;
        EXPECT_FALSE(sticker->IsUnlock());
        EXPECT_NE(sticker->spriteIcon->sharedMaterial(), SpriteFactorySO::DefaultMaterial());
    }
}

TEST_F(BoardsTest, ASlidPatternOfScaleThreeQuartersIsNotShiftedOnThePreview) {
    OpenHome();
    int slid = -1;
    for (const PatternHomeItemSO& pattern : DataFactorySO2::Instance()->ListPattern())
        if (pattern.PatternType() == EPatternType::Move) slid = pattern.ID();
    ASSERT_NE(slid, -1);
    const LevelInforDataSO& level = *LevelDataSO::Main()->LevelList()[0];
    NailLevelInfor nail = level.NailLevelInfor(0);
    nail.SetPatternID(slid);
    nail.SetPatternScale(0.75f);
    UINailItem& preview = *Panel().nailUI->listUINailItem[0];
    preview.GenerateFromSO(nail, level);
    EXPECT_TRUE(preview.patternMesh->gameObject().ActiveSelf());
    const Engine::MaterialPtr pattern = preview.patternMesh->sharedMaterial();
    EXPECT_NEAR(pattern->MainTextureOffset().x, 0, 1e-6f);
    EXPECT_NEAR(pattern->MainTextureOffset().y, 0, 1e-6f);

    nail.SetPatternID(-1);
    preview.GenerateFromSO(nail, level);
    EXPECT_FALSE(preview.patternMesh->gameObject().ActiveSelf());
}

}  // namespace
