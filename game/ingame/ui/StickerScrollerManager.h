#pragma once
// The sticker picker: the strip of stickers for the sticker step, the target sticker
// first, then the level's stickers, shuffled. In the guided design a pick leads on to the
// next-step hand.
#include "game/ingame/ui/ItemScroller.h"
#include "game/ingame/ui/StickerCellView.h"
#include "game/ingame/ui/StickerData.h"

namespace Game {

class StickerScrollerManager
    : public ItemScroller<StickerScrollerManager, StickerData, StickerCellView> {
public:
    static constexpr float kCellSize = 180;

    // The guided design points at the sticker in the second cell.
    void ShowClickTutorial();
    void OnItemClick(int dataIndex);

protected:
    EIngameState Step() const override { return EIngameState::Sticker; }
    float CellSize() const override { return kCellSize; }
    bool SitsOut(const NailLevelInfor& levelInfor) const override {
        return levelInfor.StickerID() == -1;
    }
    void BuildOffer(const NailLevelInfor& levelInfor) override;
    void OnShown() override { CoastWhenLong(kCoastVelocity); }
    void PlayIdleHint() override { PlayHintOnce(); }
    bool TweensByGameplayType() const override { return true; }
};

}  // namespace Game
