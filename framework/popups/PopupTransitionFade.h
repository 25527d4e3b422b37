#pragma once
// Fades the popup in: the canvas group of its own object from transparent to opaque.
#include "framework/popups/PopupTransition.h"

namespace LFramework {

class PopupTransitionFade : public PopupTransition {
public:
    // Set on the template: the share of the popup's opening the fade takes.
    float _fadeDurationRatio = 1;

    Engine::Tween ConstructTransition(PopupBehaviour& popup) override;
};

}  // namespace LFramework
