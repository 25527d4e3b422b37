#pragma once
// The free design's pattern grid: every pattern of the offer, shuffled, with the guided
// design's pattern in the second slot until the pattern step of the guided design is
// done. A pick lays that pattern and closes the grid at once.
#include "game/ingame/ui/FDCellViews.h"
#include "game/ingame/ui/FDPopup.h"

namespace Game {

class PopupPattern : public FDPopup<PopupPattern, PatternData, FDPatternCellView> {
public:
    void OnItemClick(int dataIndex);

protected:
    ETutotialPosition TutorialPosition() const override { return ETutotialPosition::Pattern; }
    void Load() override;
};

}  // namespace Game
