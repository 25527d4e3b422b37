/*
 * Shows the entry at the cell's data index: the text changes at once and the font size eases from
 * its current value, after a previous resize is killed.
 */
#include "game/popups/PopupAgeCell.h"

#include "engine/ui/UITweens.h"

namespace Game {

void AgeCellView::RefreshCellView() {
    if (!data || !txtAge || DataIndex() < 0 || DataIndex() >= static_cast<int>(data->size())) {
        return;
    }
    const AgeData& entry = (*data)[static_cast<size_t>(DataIndex())];
    txtAge->SetText(entry.value);
    sizeTween.Kill();
    sizeTween = Engine::DOFontSize(*txtAge, entry.selected ? kSelectedSize : kUnselectedSize,
                                   kResizeSeconds);
}

}  // namespace Game
