#pragma once
// The one way every panel and button of the design scenes comes in (shown) and goes out
// (hidden): animated, returning the started tween, or at once. The kinds say what moves:
// UIMove the anchored position, UIScale the scale.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class UITween : public Engine::Component {
public:
    // Set in the scene: what moves or scales, and how long a motion lasts.
    Engine::Ref<Engine::RectTransform> container;
    float tweenTime = 0.3f;

    virtual Engine::Tween GoIn() = 0;
    virtual Engine::Tween GoOut() = 0;
    // Straight to the end state of the motion.
    virtual void ForceIn() = 0;
    virtual void ForceOut() = 0;

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
