#pragma once
// The free design's polish grid: every polish of the offer, shuffled, with the guided
// design's polish in the second slot until the player has drawn once. A pick paints with
// that polish and the medium brush, flies the bottle's cap out as the brush, and closes
// the grid at once.
#include "engine/core/Math.h"
#include "game/ingame/ui/FDCellViews.h"
#include "game/ingame/ui/FDPopup.h"

namespace Game {

class PopupPaint : public FDPopup<PopupPaint, PaintData, FDPaintCellView> {
public:
    // The player picked the polish of the slot whose cap is at `capPosition`.
    void OnItemClick(int dataIndex, Engine::Vector3 capPosition);

protected:
    ETutotialPosition TutorialPosition() const override {
        return ETutotialPosition::IngameClickPaint;
    }
    void Load() override;
};

}  // namespace Game
