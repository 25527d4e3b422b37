/*
 * Fills the five picker lists with pointers into the item catalog. Construct does it at start,
 * with a list length that depends on the mode; RandomABC replaces all five with fixed ranges.
 * Without a catalog both leave the lists as they were.
 */
#include "game/ingame/DataIntent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/helpers/ListExtensions.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/GameConfigSO.h"
#include "game/ingame/LevelMode.h"

namespace Game {

namespace {

// The pointers refer to the elements of the given vector, so it must outlive them and must not be
// resized meanwhile.
template <class T>
std::vector<const T*> Pointers(const std::vector<T>& items) {
    std::vector<const T*> pointers;
    pointers.reserve(items.size());
    for (const T& item : items) pointers.push_back(&item);
    return pointers;
}

// Entries first .. last of the list, as far as it reaches.
template <class T>
std::vector<const T*> Range(const std::vector<T>& items, std::size_t first, std::size_t last) {
    // Both ends are included: 5 to 19 gives 15 entries, but only 7 from a list of 12. A start past
    // the end gives an empty list.
    std::vector<const T*> range;
    for (std::size_t i = first; i <= last && i < items.size(); ++i) range.push_back(&items[i]);
    return range;
}

}  // namespace

void DataIntent::Construct() {
    const DataFactorySO2* catalog = DataFactorySO2::Instance();
    if (!catalog) {
        Engine::Log::Error("DataIntent: no item catalog, the pickers offer nothing");
        return;
    }
    using LFramework::Mix;
    using LFramework::MixAndSub;
    const bool level = IsLevelMode();
    const int n = level ? kLevelListLength : GameConfigSO::ItemListLength();

    patternList = MixAndSub(Mix(Pointers(catalog->ListPattern())), n);
    stickerList = Pointers(catalog->ListSticker());
    // Copied before the level mode reduces the stickers, so the icons are picked from the full
    // sticker catalog and not from the stickers on offer. In the free design the sticker list
    // stays whole and in catalog order.
    iconList = stickerList;
    if (level) stickerList = MixAndSub(Mix(stickerList), n);
    iconList = MixAndSub(Mix(iconList), n);
    patternColorList = MixAndSub(Pointers(catalog->ListPaint()), n);
    paintColorList = MixAndSub(catalog->ListAllPaint(), n);

    Engine::Log::Message(
        "DataIntent: {} polishes, {} pattern colours, {} patterns, {} stickers, {} icons",
        paintColorList.size(), patternColorList.size(), patternList.size(), stickerList.size(),
        iconList.size());
}

void DataIntent::RandomABC() {
    const DataFactorySO2* catalog = DataFactorySO2::Instance();
    if (!catalog) return;
    patternList = Range(catalog->ListPattern(), 0, 9);
    stickerList = Range(catalog->ListSticker(), 0, 9);
    iconList = stickerList;
    patternColorList = Range(catalog->ListPaint(), 0, 9);
    paintColorList = Range(catalog->ListPaint(), 5, 19);
}

}  // namespace Game
