#pragma once
// Authored JSON written for people and for diffs: two-space indents, and every object
// or array that fits in 100 columns on one line.
#include <string>

#include "game/data/ContentWrites.h"

namespace Tools::Content {

std::string FormatContentJson(const Game::ContentJson& value);

}  // namespace Tools::Content
