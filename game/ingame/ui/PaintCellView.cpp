/*
 * Fills a polish cell from its record and turns a click into the record's list position plus the
 * point the brush cap should fly from.
 */
#include "game/ingame/ui/PaintCellView.h"

#include "game/data/SpriteFactorySO.h"

namespace Game {

void PaintCellView::Show(const PaintData& record) {
    if (imgColor && bottleMain)
        SpriteFactorySO::ShowPolishIcon(*imgColor, *bottleMain, record.paintType,
                                        record.colorIndex);
    if (cap) cap->SetActive(!record.selected);
}

void PaintCellView::OnClick() {
    const PaintData* record = Record();
    if (!record || !onClick) return;
    // Without a cap object the cell's own position stands in.
    onClick(record->realIndex, cap ? cap->transform().Position() : transform().Position());
}

}  // namespace Game
