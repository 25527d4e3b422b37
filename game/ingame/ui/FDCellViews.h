#pragma once
// The rows of the three free-design grids: polish, pattern and sticker (the sticker
// grid's list keeps empty places).
#include <optional>

#include "game/ingame/ui/FDPaintRowCellView.h"
#include "game/ingame/ui/FDPatternRowCellView.h"
#include "game/ingame/ui/FDRowCellView.h"
#include "game/ingame/ui/FDStickerRowCellView.h"

namespace Game {

class FDPaintCellView : public FDRowCellView<FDPaintRowCellView, PaintData> {};
class FDPatternCellView : public FDRowCellView<FDPatternRowCellView, PatternData> {};
class FDStickerCellView : public FDRowCellView<FDStickerRowCellView, std::optional<StickerData>> {};

}  // namespace Game
