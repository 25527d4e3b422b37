#pragma once
// What changed between two versions of a content document, one line per change:
// `field: old -> new`, `field: added value`, `field: removed`, with fields written as
// content messages write them (`nailLevelInfors[2].colorID`).
#include <string>
#include <vector>

#include "game/data/ContentWrites.h"

namespace Tools::Content {

std::vector<std::string> JsonChanges(const Game::ContentJson& before,
                                     const Game::ContentJson& after);

}  // namespace Tools::Content
