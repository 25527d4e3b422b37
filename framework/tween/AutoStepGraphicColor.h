#pragma once
// A step that tweens the colour of the sequence's interface graphic to _color.
#include "engine/core/Math.h"
#include "framework/tween/AutoStepTween.h"

namespace LFramework {

class AutoStepGraphicColor : public AutoStepTween {
public:
    Engine::Color _color = Engine::Color::White();

protected:
    std::optional<Change> MakeChange(AutoSequence& owner) override;
};

}  // namespace LFramework
