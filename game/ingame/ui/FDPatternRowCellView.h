#pragma once
// A pattern slot of the free design's pattern grid: the pattern's picture, a tall band
// for a sliding pattern, as the pattern strip shows it, but shrunk to stand inside the
// slot.
#include <algorithm>

#include "engine/ui/Image.h"
#include "game/ingame/ui/FDSlotView.h"
#include "game/ingame/ui/PatternCellView.h"
#include "game/ingame/ui/PatternData.h"

namespace Game {

class FDPatternRowCellView : public FDSlotView<PatternData> {
public:
    // Set in the row template.
    Engine::Ref<Engine::Image> imgItem;
    // The picture's size, and the height a sliding pattern's band may take.
    Engine::Vector2 pictureSize{0, 0};
    float bandHeight = 0;

protected:
    void Show(const PatternData& record) override {
        if (!imgItem) return;
        PatternCellView::ShowPattern(*imgItem, record);
        const float band = pictureSize.y * PatternCellView::kMoveScale.y;
        const float fit = record.patternType == EPatternType::Move && band > 0
                              ? std::min(1.0f, bandHeight / band)
                              : 1.0f;
        imgItem->rectTransform().SetSizeDelta(pictureSize * fit);
    }
};

}  // namespace Game
