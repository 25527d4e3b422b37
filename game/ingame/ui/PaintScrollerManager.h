#pragma once
// The polish picker: the strip of polishes for the drawing step. Its offer is the level's
// painting polishes with the nail's target polish marked (added when missing), shuffled;
// when the strip comes in, a polish other than the target is chosen for the player to
// start painting with. A pick sends the polish to the nail and the brushes, flies the
// bottle's cap out as the brush, and opens the drawing demonstration of the guided design.
#include <vector>

#include "engine/core/Math.h"
#include "game/ingame/seams/PaintCapUISeam.h"
#include "game/ingame/ui/ItemScroller.h"
#include "game/ingame/ui/PaintCellView.h"
#include "game/ingame/ui/PaintData.h"

namespace Game {

class PaintScrollerManager : public ItemScroller<PaintScrollerManager, PaintData, PaintCellView> {
public:
    static constexpr float kCellSize = 200;

    // Set in the scene.
    Engine::Ref<PaintCapUISeam> paintCapUI;

    // The polish chosen for the player when the strip comes in: the second one when the
    // first is the target, else the first (a list of one takes its only polish).
    static int PreselectionIndex(const std::vector<PaintData>& records);

    // Chooses the polish at `index` without it counting as the player's pick.
    void FirstInitColor(int index);
    // The player picked the polish of the cell whose cap is at `capPosition`.
    void OnItemClick(int dataIndex, Engine::Vector3 capPosition);
    // The strip coasts on.
    void AddLinearVelocity();
    // The idle hint has been shown at least once.
    bool ShowFirstTutorial() const { return showFirstTutorial; }

protected:
    EIngameState Step() const override { return EIngameState::Drawing; }
    float CellSize() const override { return kCellSize; }
    void BuildOffer(const NailLevelInfor& levelInfor) override;
    void OnShown() override;
    void PlayIdleHint() override;
    bool TweensByGameplayType() const override { return true; }

private:
    bool showFirstTutorial = false;
};

}  // namespace Game
