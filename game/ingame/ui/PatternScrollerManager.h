#pragma once
// The pattern picker: the strip of patterns for the pattern step, the target pattern
// first, then the level's patterns, shuffled. A pick in the guided design hands over to
// the colour picker's hint.
#include "game/ingame/ui/ColorScrollerManager.h"
#include "game/ingame/ui/ItemScroller.h"
#include "game/ingame/ui/PatternCellView.h"
#include "game/ingame/ui/PatternData.h"

namespace Game {

class PatternScrollerManager
    : public ItemScroller<PatternScrollerManager, PatternData, PatternCellView> {
public:
    static constexpr float kCellSize = 220;

    // Set in the scene.
    Engine::Ref<ColorScrollerManager> colorScrollerManager;

    // Starts the colour picker's hint of the guided design.
    void ShowColorTutorial();
    void OnItemClick(int dataIndex);

protected:
    EIngameState Step() const override { return EIngameState::Pattern; }
    float CellSize() const override { return kCellSize; }
    bool SitsOut(const NailLevelInfor& levelInfor) const override {
        return levelInfor.PatternID() == -1;
    }
    void BuildOffer(const NailLevelInfor& levelInfor) override;
    void OnShown() override { CoastWhenLong(kCoastVelocity); }
    void PlayIdleHint() override { PlayHintOnce(); }
};

}  // namespace Game
