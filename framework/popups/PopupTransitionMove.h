#pragma once
// Slides a rectangle of the popup (its own by default) from one anchored position to
// another.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupTransition.h"

namespace LFramework {

class PopupTransitionMove : public PopupTransition {
public:
    // Set on the template.
    Engine::Ref<Engine::RectTransform> _target;  // none: the rectangle of this object
    Engine::Vector2 _startPos{0, 0};
    Engine::Vector2 _endPos{0, 0};
    Engine::Ease _ease = Engine::Ease::OutBack;
    float _durationRatio = 1;  // share of the popup's opening

    Engine::Tween ConstructTransition(PopupBehaviour& popup) override;
};

}  // namespace LFramework
