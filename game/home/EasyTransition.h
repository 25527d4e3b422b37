#pragma once
// A quick cover of its own canvas: GoIn grows the cover over the screen and then pops
// the icon in its middle; GoOut drops the icon and then opens the cover wide. A new
// GoIn or GoOut stops the one under way and moves on from the sizes it left.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"

namespace Game {

class EasyTransition : public Engine::Component {
public:
    // The cover's scale once it hides the screen, and once it has opened wide.
    static constexpr float kCoveredScale = 1;
    static constexpr float kOpenScale = 20;

    // Set in the scene.
    Engine::Ref<Engine::Transform> scaleTrans;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Transform> iconTrans;
    float effectTime = 0.5f;

    void GoIn();
    void GoOut();

protected:
    void OnDestroy() override { sequence.Kill(); }
    bool WantsFrameCalls() const override { return false; }

private:
    void StartSequence();

    Engine::Sequence sequence;
};

}  // namespace Game
