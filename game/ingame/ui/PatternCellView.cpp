/*
 * Shows the open or closed picture by selection and sets the scale on each call, so a reused cell
 * keeps no old stretch.
 */
#include "game/ingame/ui/PatternCellView.h"

namespace Game {

void PatternCellView::Show(const PatternData& record) {
    if (!imgItem) return;
    imgItem->SetSprite(record.selected ? record.openIcon : record.closeIcon);
    imgItem->transform().SetLocalScale(record.patternType == EPatternType::Move ? kMoveScale
                                                                                : kScaleScale);
}

}  // namespace Game
