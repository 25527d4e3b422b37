#pragma once
// Deals out the gifts of a level list: each level gives one to three items for free and
// up to two as a bonus, first the items the level itself uses that the player cannot
// have yet, in the order it uses them, and about an even share of what is left so the
// last levels give something too; whatever no level has given by the end is spread
// over the levels with the fewest gifts. Items owned from the start are never given, and no
// level gives two items of the same identifier (a level's gifts are told apart by
// identifier alone).
#include <utility>
#include <vector>

#include "game/data/DataFactorySO2.h"
#include "game/data/EItemType.h"
#include "game/data/LevelDataSO.h"

namespace Tools::Content {

using ItemKey = std::pair<Game::EItemType, int>;

// The catalog items a level's targets use, in nail order: polish, pattern, sticker,
// icon of nail 0, then of nail 1, ...
std::vector<ItemKey> ItemsUsedBy(const Game::LevelInforDataSO& level,
                                 const Game::DataFactorySO2& catalog);

void DealGifts(Game::LevelDataSO& levels, const Game::DataFactorySO2& catalog);

}  // namespace Tools::Content
