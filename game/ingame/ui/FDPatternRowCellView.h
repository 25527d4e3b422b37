#pragma once
// A pattern slot of the free design's pattern grid: the pattern's picture, a tall band
// for a sliding pattern, as the pattern strip shows it.
#include "engine/ui/Image.h"
#include "game/ingame/ui/FDSlotView.h"
#include "game/ingame/ui/PatternCellView.h"
#include "game/ingame/ui/PatternData.h"

namespace Game {

class FDPatternRowCellView : public FDSlotView<PatternData> {
public:
    // Set in the row template.
    Engine::Ref<Engine::Image> imgItem;

protected:
    void Show(const PatternData& record) override {
        if (imgItem) PatternCellView::ShowPattern(*imgItem, record);
    }
};

}  // namespace Game
