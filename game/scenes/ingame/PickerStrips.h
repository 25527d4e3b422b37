#pragma once
// The five picker strips of the level scene on its 1080 x 1920 canvas, all along the right
// edge, clear of the zoomed nail left of the middle: the polish, pattern, sticker and
// icon strips at the edge, the narrower pattern-colour strip just inside the pattern
// strip, so the two stand side by side in the pattern step. Each strip slides in from
// the right edge when its step starts and out again when it ends, and carries its own
// hint hand. Build them while the scene is being built (the pickers wake with it).
#include "engine/ui/Canvas.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/seams/PaintCapUISeam.h"
#include "game/ingame/ui/ColorScrollerManager.h"
#include "game/ingame/ui/IconScrollerManager.h"
#include "game/ingame/ui/PaintScrollerManager.h"
#include "game/ingame/ui/PatternScrollerManager.h"
#include "game/ingame/ui/ScrollUI.h"
#include "game/ingame/ui/StickerScrollerManager.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "game/scenes/ingame/NavigationBuilder.h"

namespace Game::PickerStrips {

// The strips' size and place, canvas units: from the top of the bottom row (the brush
// buttons on the banner) up to the hide-interface button, this far in from the right edge
// while shown. The colour strip is narrower (its swatches are) and stands this gap left of
// the pattern strip.
inline constexpr float kStripBottom = IngameUILayout::kAboveBottomRow;
inline constexpr float kStripTop = IngameUILayout::kCanvasSize.y + kHideUIButtonPosition.y -
                                   kNavigationButtonSize.y / 2 - IngameUILayout::kControlGap;
inline constexpr Engine::Vector2 kStripSize{250, kStripTop - kStripBottom};
// The strips' middle from the canvas's middle.
inline constexpr float kStripY = (kStripBottom + kStripTop - IngameUILayout::kCanvasSize.y) / 2;
inline constexpr float kEdgeMargin = IngameUILayout::kControlGap;
inline constexpr float kColorStripWidth = 190;
inline constexpr float kStripGap = 12;
// Seconds a strip takes to slide in or out.
inline constexpr float kSlideSeconds = 0.3f;

// A vertical recycling list on `root`: a viewport `inset` inside it that clips the
// scrolling content, the scroll rect and the list view (with `padding` before the first
// cell and after the last). The free design's grids scroll the same way.
struct ScrollingList {
    Engine::ScrollRect* scroll = nullptr;
    Engine::ListView* list = nullptr;
};
ScrollingList AddScrollingList(Engine::GameObject& root, float inset, float padding);

// `paintCap` (the brush cap that flies out of a picked bottle) may be null.
PaintScrollerManager& BuildPaintStrip(Engine::Canvas& canvas, DataIntent& dataIntent,
                                      PaintCapUISeam* paintCap);
ColorScrollerManager& BuildColorStrip(Engine::Canvas& canvas, DataIntent& dataIntent);
PatternScrollerManager& BuildPatternStrip(Engine::Canvas& canvas, DataIntent& dataIntent,
                                          ColorScrollerManager& colors);
StickerScrollerManager& BuildStickerStrip(Engine::Canvas& canvas, DataIntent& dataIntent);
IconScrollerManager& BuildIconStrip(Engine::Canvas& canvas, DataIntent& dataIntent);

struct Strips {
    PaintScrollerManager* paint = nullptr;
    ColorScrollerManager* color = nullptr;
    PatternScrollerManager* pattern = nullptr;
    StickerScrollerManager* sticker = nullptr;
    IconScrollerManager* icon = nullptr;
    ScrollUI* scrollUI = nullptr;
};

// All five, with the ScrollUI that shows the level placement of the colour and pattern
// strips.
Strips BuildPickerStrips(Engine::Canvas& canvas, DataIntent& dataIntent, PaintCapUISeam* paintCap);

}  // namespace Game::PickerStrips
