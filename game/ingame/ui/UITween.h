#pragma once
// The one way panels and buttons come in (shown) and go out (hidden): animated over
// tweenTime, or at once. UIMove slides a rectangle between two anchored positions,
// UIScale scales it between two sizes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class UITween : public Engine::Component {
public:
    // Set in the scene: what moves or scales, and for how long.
    Engine::Ref<Engine::RectTransform> container;
    static constexpr float kDefaultTweenTime = 0.3f;
    float tweenTime = kDefaultTweenTime;

    // Each returns the started tween.
    virtual Engine::Tween GoIn() = 0;
    virtual Engine::Tween GoOut() = 0;
    // Jump to the end state.
    virtual void ForceIn() = 0;
    virtual void ForceOut() = 0;

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
