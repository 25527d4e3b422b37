#pragma once
// A cell of the pattern strip: the pattern's picture, stretched into a tall band for a
// sliding pattern.
#include "engine/ui/Image.h"
#include "game/ingame/ui/ItemCellView.h"
#include "game/ingame/ui/PatternData.h"

namespace Game {

class PatternCellView : public ItemCellView<PatternData> {
public:
    static constexpr Engine::Vector3 kMoveScale{0.6f, 2.5f, 1};
    static constexpr Engine::Vector3 kScaleScale{1, 1, 1};

    // Set in the cell template.
    Engine::Ref<Engine::Image> imgItem;

    // The pattern's picture on `picture`, stretched into a tall band for a sliding
    // pattern: the strip's cells and the free design's grid show patterns alike.
    static void ShowPattern(Engine::Image& picture, const PatternData& record);

protected:
    void Show(const PatternData& record) override;
};

}  // namespace Game
