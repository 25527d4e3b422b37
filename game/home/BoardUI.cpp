/*
 * Fills a board's cells from its definition, looking each identifier up in DataFactorySO2, then
 * unlocks the cells whose items DataMain reports as owned. Construct picks the filling method by
 * item type and does nothing without a definition. HoldPictures runs the pattern or sticker
 * filling again when pictures are taken or dropped, so those methods must be repeatable and read
 * picturesHeld each time.
 */
#include "game/home/BoardUI.h"

#include "engine/render/SpriteLibrary.h"

#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/home/PaintItemUI.h"
#include "game/home/PatternItemUI.h"
#include "game/home/StickerItemUI.h"

namespace Game {

namespace {

// Null when the list is shorter than i or the cell is of another class; callers then skip that
// item.
template <class Cell>
Cell* CellAt(const std::vector<Engine::Ref<CollectionItemUI>>& cells, std::size_t i) {
    return i < cells.size() ? dynamic_cast<Cell*>(cells[i].Get()) : nullptr;
}

}  // namespace

void BoardUI::Construct() {
    if (!collectionBoardDataSO) return;
    constructed = true;
    id = collectionBoardDataSO->ID();
    switch (itemType) {
        case EItemType::Pattern:
            ConstructPatterns();
            break;
        case EItemType::Paint:
            ConstructPaints();
            break;
        case EItemType::Sticker:
            ConstructStickers();
            break;
    }
    CheckUnlockState();
}

void BoardUI::ConstructPatterns() {
    const std::vector<int>& ids = collectionBoardDataSO->ListItemID();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const PatternHomeItemSO* pattern = DataFactorySO2::GetPatternByID(ids[i]);
        auto* cell = CellAt<PatternItemUI>(listCollectionItemUI, i);
        if (!cell || !pattern) continue;
        if (picturesHeld) {
            cell->Construct(*pattern);
        } else {
            // The identifier is set even without a picture, since CheckUnlockState and
            // FindItemByID go by it.
            cell->SetID(pattern->ID());
            cell->ReleasePicture();
        }
    }
}

// Filtering comes before placing, so a skipped polish leaves no gap: of items 4, 7, 9 with 7 not
// showable, cells 0 and 1 get 4 and 9.
void BoardUI::ConstructPaints() {
    std::vector<const PaintHomeItemSO*> shown;
    for (int paintID : collectionBoardDataSO->ListItemID()) {
        const PaintHomeItemSO* paint = DataFactorySO2::GetPaintByID(paintID);
        if (paint && paint->Showable()) shown.push_back(paint);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (auto* cell = CellAt<PaintItemUI>(listCollectionItemUI, i))
            cell->Construct(shown[i]->PaintType(), shown[i]->ColorID(), shown[i]->ID());
    }
}

void BoardUI::ConstructStickers() {
    const std::vector<int>& ids = collectionBoardDataSO->ListItemID();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const StickerHomeItemSO* sticker = DataFactorySO2::GetStickerByID(ids[i]);
        if (auto* cell = CellAt<StickerItemUI>(listCollectionItemUI, i); cell && sticker)
            cell->Construct(picturesHeld ? sticker->Preview() : nullptr, sticker->ID());
    }
}

void BoardUI::HoldPictures(bool held) {
    if (held == picturesHeld) return;
    picturesHeld = held;
    if (bgRenderer) bgRenderer->SetSprite(held ? Engine::SpriteLibrary::Find(bgPicture) : nullptr);
    // Until then only the flag and the background change; Construct reads the flag later.
    if (!constructed) return;  // the cells take their pictures when the board is made
    if (itemType == EItemType::Pattern) ConstructPatterns();
    if (itemType == EItemType::Sticker) ConstructStickers();
}

void BoardUI::CheckUnlockState() {
    for (const Engine::Ref<CollectionItemUI>& cell : listCollectionItemUI) {
        // An identifier of -1 means the cell has no item. This pass only unlocks; it locks nothing
        // again.
        if (cell && cell->ID() != -1 &&
            DataMain::GetCollectionItemData(HomeItemDataSaver(itemType, cell->ID())))
            cell->Unlock();
    }
}

CollectionItemUI* BoardUI::FindItemByID(int itemID) const {
    for (const Engine::Ref<CollectionItemUI>& cell : listCollectionItemUI)
        if (cell && cell->ID() == itemID) return cell.Get();
    return nullptr;
}

}  // namespace Game
