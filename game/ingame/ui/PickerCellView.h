#pragma once
// What every cell of the pickers' strips shares: the glow that marks the level's target
// item while it is not the chosen one, and the pulse of the cell's body that goes with it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/ListCellView.h"

namespace Game {

class PickerCellView : public Engine::ListCellView {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.5f;

    // Set in the cell template.
    Engine::Ref<Engine::GameObject> container;
    std::vector<Engine::Ref<Engine::GameObject>> glows;
    Engine::Ref<Engine::Transform> body;  // the part that pulses

    bool IsPulsing() const { return sequence.IsActive(); }

protected:
    // A target cell that is not chosen keeps its pulse; any other cell stops it and
    // returns its body to scale 1.
    void ResetLook(bool right, bool selected);
    // The glows show, and the pulse runs, exactly on a target cell that is not chosen.
    void ShowMarks(bool right, bool selected);
    void OnDestroy() override { sequence.Kill(); }
    bool WantsFrameCalls() const override { return false; }

private:
    void Pulse();

    Engine::Sequence sequence;
};

}  // namespace Game
