#pragma once
// Grows a transform of the popup (the popup's own by default) from one uniform scale to
// another; with the default OutBack ease it overshoots a little and settles.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "framework/popups/PopupTransition.h"

namespace LFramework {

class PopupTransitionScale : public PopupTransition {
public:
    // Set on the template.
    Engine::Ref<Engine::Transform> _target;  // none: the popup's transform
    float _startScale = 0;
    float _endScale = 1;
    Engine::Ease _ease = Engine::Ease::OutBack;
    float _scaleDurationRatio = 1;  // share of the popup's opening

    Engine::Tween ConstructTransition(PopupBehaviour& popup) override;
};

}  // namespace LFramework
