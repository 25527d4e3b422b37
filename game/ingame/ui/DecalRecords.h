#pragma once
// Records of the sticker and icon strips made from sticker catalog items.
#include <optional>
#include <vector>

#include "game/data/DataFactorySO2.h"
#include "game/data/StickerHomeItemSO.h"

namespace Game {

template <class TData>
TData DecalRecordOf(const StickerHomeItemSO& sticker, bool right) {
    TData record;
    record.id = sticker.ID();
    record.ingameIcon = sticker.Preview();
    record.rightItem = right;
    return record;
}

// The target record of catalog sticker `id`; none when the catalog lacks it.
template <class TData>
std::optional<TData> DecalTargetOf(int id) {
    const StickerHomeItemSO* sticker = DataFactorySO2::GetStickerByID(id);
    if (!sticker) return std::nullopt;
    return DecalRecordOf<TData>(*sticker, true);
}

template <class TData>
std::vector<TData> DecalRecordsOf(const std::vector<const StickerHomeItemSO*>& stickers) {
    std::vector<TData> records;
    for (const StickerHomeItemSO* sticker : stickers)
        records.push_back(DecalRecordOf<TData>(*sticker, false));
    return records;
}

template <class TData>
bool SameDecal(const TData& a, const TData& b) {
    return a.id == b.id;
}

}  // namespace Game
