#pragma once
// The level preview, rendered headless: the level's background, the hand or foot in its
// skin colour, and on each of the five nails its target design (shape, polish, pattern,
// sticker and icon, masked to the level's nail shape), the way the game shows a level's
// targets. The set stands in the final capture frame, or in the zoomed-in pose of one
// nail when `nail` is 0 to 4, so the poses of the tuning can be judged too.
//
// The layout is the one the content assumes (assets/README.md): the camera shows
// 10.8 x 19.2 world units around the origin; the set's own unit is 250 pixels of the
// hand picture; each nail sits at the picture's anchor for it, one nail width per unit
// of decal space, its shape stretched to the nail's aspect.
#include <string>

#include "game/data/AuthoredContent.h"

namespace Tools::Content {

// Writes the preview of level `level` as a 540 x 960 PNG; returns the error, empty on
// success.
std::string RenderLevelPreview(const Game::AuthoredContent& content, int level, int nail,
                               const std::string& file);

// The previews of levels first..last side by side, six to a row, each a third of the
// size, for looking over many levels at once; returns the error, empty on success.
std::string RenderLevelSheet(const Game::AuthoredContent& content, int first, int last,
                             const std::string& file);

}  // namespace Tools::Content
