#pragma once
// The white camera flash over the whole screen: a full-screen image whose white is
// transparent at rest.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace Game {

class FlashImage : public Engine::Component {
public:
    static constexpr float kRiseSeconds = 0.2f;
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kFallSeconds = 0.2f;

    // Set in the scene.
    Engine::Ref<Engine::Image> bg;

    // One flash: to opaque white, a hold, back to transparent; a flash under way is
    // replaced, the new one starting from the colour it had reached.
    void DoFlash();

protected:
    void OnDestroy() override { sequence.Kill(); }
    bool WantsFrameCalls() const override { return false; }

private:
    Engine::Sequence sequence;
};

}  // namespace Game
