#pragma once
// The icon picker: the strip of icons (stickers of the catalog) for the icon step, the
// target icon first, then the level's icons, shuffled.
#include "game/ingame/ui/IconCellView.h"
#include "game/ingame/ui/IconData.h"
#include "game/ingame/ui/ItemScroller.h"

namespace Game {

class IconScrollerManager : public ItemScroller<IconScrollerManager, IconData, IconCellView> {
public:
    static constexpr float kCellSize = 180;

    // The guided design points at the icon in the second cell.
    void ShowClickTutorial();
    void OnItemClick(int dataIndex);

protected:
    EIngameState Step() const override { return EIngameState::Icon; }
    float CellSize() const override { return kCellSize; }
    bool SitsOut(const NailLevelInfor& levelInfor) const override {
        return levelInfor.IconID() == -1;
    }
    void BuildOffer(const NailLevelInfor& levelInfor) override;
    void OnShown() override { CoastWhenLong(kCoastVelocity); }
    void PlayIdleHint() override { PlayHintOnce(); }
    bool TweensByGameplayType() const override { return true; }
};

}  // namespace Game
