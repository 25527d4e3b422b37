/*
 * Draws a pattern record on an image, choosing the picture by selection and the scale by pattern
 * type.
 */
#include "game/ingame/ui/PatternCellView.h"

namespace Game {

void PatternCellView::ShowPattern(Engine::Image& picture, const PatternData& record) {
    picture.SetSprite(record.selected ? record.openIcon : record.closeIcon);
    // The scale is set for both kinds, so an image that last showed a sliding pattern loses its
    // stretch.
    picture.transform().SetLocalScale(record.patternType == EPatternType::Move ? kMoveScale
                                                                               : kScaleScale);
}

void PatternCellView::Show(const PatternData& record) {
    if (imgItem) ShowPattern(*imgItem, record);
}

}  // namespace Game
