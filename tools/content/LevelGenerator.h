#pragma once
// The seeded generator the levels are authored with (the game never runs it). It writes
// the whole level list: a gentle ramp from polish-only hands through patterns, stickers
// and icons, feet from level 5 on, colour schemes that sit well on one hand (an accent
// nail, alternating pairs, an ombre from light to dark, a pastel row, French tips),
// every polish, pattern and sticker of the catalog used somewhere, target materials for
// every nail, and the gifts: one to three free and up to two bonus items per level,
// taken first from what the level itself uses, so that every item not owned from the
// start is given by some level. It rebuilds the Gradient and Glitter lists from the
// levels (only their colours exist as items) and marks the Glossy polishes shown.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/AuthoredContent.h"

namespace Tools::Content {

struct GeneratorSettings {
    std::uint64_t seed = 1;
    int count = 60;
};

// Replaces the level list of `content`; returns the resource paths of level files that
// the list no longer names (for the caller to delete).
std::vector<std::string> GenerateLevels(Game::AuthoredContent& content,
                                        const GeneratorSettings& settings);

}  // namespace Tools::Content
