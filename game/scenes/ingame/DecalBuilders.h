#pragma once
// The sticker and icon objects of one nail of the design scenes. Each builds, under the
// nail, a decal space (the nail's own space, in nail widths) with its component, and per
// piece the target image (a guide under-layer and the decal, clipped to the nail's shape
// by the nail's sprite mask) and the draggable decal (an unclipped soft shadow and the
// decal, a wide touch area, the gesture). The decals sort as one unit at the place of the
// nail's sticker or icons layer. The component is wired into the nail and returned.
#include "game/ingame/IconsUI.h"
#include "game/ingame/Nail.h"
#include "game/ingame/StickerUI.h"

namespace Game {

// The size a chosen decal starts at, in nail widths per decal sprite unit: larger than the
// levels' placements, so that it is pinched to size.
inline constexpr float kStickerStartScale = 0.8f;
inline constexpr float kIconStartScale = 0.45f;
// How far the fingers may size a decal (its x scale).
inline constexpr float kDecalMinimumScale = 0.15f;
inline constexpr float kDecalMaximumScale = 2.0f;

// Needs the nail's spriteMask; sets nail.stickerUI.
StickerUI& BuildStickerUI(Nail& nail);
// Needs the nail's spriteMask; sets nail.iconsUI. One piece per slot.
IconsUI& BuildIconsUI(Nail& nail, int totalIcon = 1);

}  // namespace Game
