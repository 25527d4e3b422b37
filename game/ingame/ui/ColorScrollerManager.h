#pragma once
// The pattern-colour picker: the strip of colours for the pattern step, the target colour
// first, then the level's pattern colours, shuffled. Until the guided design's pattern
// pick is done the player cannot scroll it. Its hint repeats after every idle period.
#include "game/ingame/ui/ColorCellView.h"
#include "game/ingame/ui/ColorData.h"
#include "game/ingame/ui/ItemScroller.h"

namespace Game {

class ColorScrollerManager : public ItemScroller<ColorScrollerManager, ColorData, ColorCellView> {
public:
    static constexpr float kCellSize = 180;
    static constexpr float kIdleHintSeconds = 10;

    ColorScrollerManager() { showTutorialTime = kIdleHintSeconds; }

    // The colour picked last.
    float ColorID() const { return colorID; }

    // The guided design points at the colour in the second cell.
    void ShowClickTutorial();
    void OnItemClick(int dataIndex);

protected:
    EIngameState Step() const override { return EIngameState::Pattern; }
    float CellSize() const override { return kCellSize; }
    bool SitsOut(const NailLevelInfor& levelInfor) const override {
        return levelInfor.PatternID() == -1;
    }
    void BuildOffer(const NailLevelInfor& levelInfor) override;
    void OnShown() override;
    // Plays without counting as showing, so the hint comes back every idle period.
    void PlayIdleHint() override {
        if (handMoveUI) handMoveUI->Play(false);
    }

private:
    float colorID = 0;
};

}  // namespace Game
