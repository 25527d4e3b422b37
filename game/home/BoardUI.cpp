#include "game/home/BoardUI.h"

#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/home/PaintItemUI.h"
#include "game/home/PatternItemUI.h"
#include "game/home/StickerItemUI.h"

namespace Game {

namespace {

template <class Cell>
Cell* CellAt(const std::vector<Engine::Ref<CollectionItemUI>>& cells, std::size_t i) {
    return i < cells.size() ? dynamic_cast<Cell*>(cells[i].Get()) : nullptr;
}

}  // namespace

void BoardUI::Construct() {
    if (!collectionBoardDataSO) return;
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
        if (auto* cell = CellAt<PatternItemUI>(listCollectionItemUI, i); cell && pattern)
            cell->Construct(*pattern);
    }
}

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
            cell->Construct(sticker->Preview(), sticker->ID());
    }
}

void BoardUI::CheckUnlockState() {
    for (const Engine::Ref<CollectionItemUI>& cell : listCollectionItemUI) {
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
