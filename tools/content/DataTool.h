#pragma once
// The catalog commands that read the level list: building the Gradient and Glitter lists
// from the level targets, marking which Glossy polishes the boards show, and the report
// of the items no level uses.
#include <vector>

#include "game/data/DataFactorySO2.h"
#include "game/data/LevelDataSO.h"

namespace Tools::Content {

// Walks the levels in order and nails 0 to 4 of each: a Glossy target marks its polish
// showable; every Gradient or Glitter target whose colour its list does not hold yet
// adds a showable polish of that colour (map 0, board 1 for Gradient and 2 for Glitter,
// identifier 100 or 200 plus its place). The two new lists replace the old ones.
void BuildPaintListsFromLevels(Game::DataFactorySO2& catalog, const Game::LevelDataSO& levels);

// Only the Glossy polishes that some level uses are showable.
void MarkShownGlossy(Game::DataFactorySO2& catalog, const Game::LevelDataSO& levels);

struct UnusedItems {
    std::vector<Game::PaintHomeItemSO> paints;  // Glossy, then Gradient, then Glitter
    std::vector<Game::PatternHomeItemSO> patterns;
    std::vector<Game::StickerHomeItemSO> stickers;  // neither sticker nor icon of a level
};

UnusedItems ReportUnusedItems(const Game::DataFactorySO2& catalog, const Game::LevelDataSO& levels);

}  // namespace Tools::Content
