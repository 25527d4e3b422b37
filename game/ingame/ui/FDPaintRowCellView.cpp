#include "game/ingame/ui/FDPaintRowCellView.h"

#include "game/ingame/ui/PaintCellView.h"

namespace Game {

void FDPaintRowCellView::Show(const PaintData& record) {
    if (imgColor) PaintCellView::FillBottle(*imgColor, bottleMain, record);
    if (cap) cap->SetActive(!record.selected);
}

void FDPaintRowCellView::OnClick() {
    if (!hasData || !onClick) return;
    onClick(data.realIndex, cap ? cap->transform().Position() : transform().Position());
}

}  // namespace Game
