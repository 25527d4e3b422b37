/*
 * Walks the catalog's polishes, patterns and stickers and hands each one unlocked by default to
 * DataMain as a pair of type and ID.
 */
#include "game/data/TempData.h"

#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"

namespace Game {

namespace {

template <class Item>
void OwnIfUnlockedByDefault(const Item& item) {
    if (item.UnlockByDefault()) {
        DataMain::AddCollectionItemData(HomeItemDataSaver(item.ItemType(), item.ID()));
    }
}

}  // namespace

void TempData::SODataToPrefs() {
    const DataFactorySO2* catalog = DataFactorySO2::Instance();
    // Without a loaded catalog nothing is granted, and this call does not try again.
    if (!catalog) return;
    for (const PaintHomeItemSO* paint : catalog->ListAllPaint()) OwnIfUnlockedByDefault(*paint);
    for (const PatternHomeItemSO& pattern : catalog->ListPattern()) OwnIfUnlockedByDefault(pattern);
    for (const StickerHomeItemSO& sticker : catalog->ListSticker()) OwnIfUnlockedByDefault(sticker);
}

}  // namespace Game
