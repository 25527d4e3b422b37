#include "game/ingame/ui/FDPaintRowCellView.h"

#include "game/data/SpriteFactorySO.h"

namespace Game {

void FDPaintRowCellView::Show(const PaintData& record) {
    // The polish bottles of the strip and of the free design's grid are made alike.
    if (imgColor && bottleMain)
        SpriteFactorySO::ShowPolishIcon(*imgColor, *bottleMain, record.paintType,
                                        record.colorIndex);
    if (cap) cap->SetActive(!record.selected);
}

void FDPaintRowCellView::OnClick() {
    if (!hasData || !onClick) return;
    onClick(data.realIndex, cap ? cap->transform().Position() : transform().Position());
}

}  // namespace Game
