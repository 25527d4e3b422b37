#pragma once
// The free design's dialog templates, registered in Engine::TemplateLibrary under the
// names the template catalog gives them: the polish, pattern and sticker grids (a framed
// dialog over the lower part of the 1080 x 1920 canvas, rows of four 220-unit slots that
// scroll, a close button) and the hand-or-foot choice the home screen opens.
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupPaintTemplateName = "PopupPaint";
inline constexpr std::string_view kPopupPatternTemplateName = "PopupPattern";
inline constexpr std::string_view kPopupStickerTemplateName = "PopupSticker";
inline constexpr std::string_view kPopupFreeDesignTemplateName = "PopupFreeDesign";

// Slots in a row of each grid.
inline constexpr int kGridSlotsPerRow = 4;

Engine::Template PopupPaintTemplate();
Engine::Template PopupPatternTemplate();
Engine::Template PopupStickerTemplate();
Engine::Template PopupFreeDesignTemplate();
void RegisterFreeDesignTemplates();

}  // namespace Game
