#pragma once
// Scrolls the picture of the scene cover's background: the main texture offset of the
// image's material runs from (1, 1) to (-1, -1) over 40 seconds, again and again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace LFramework {

class AutoMoveBG : public Engine::Component {
public:
    static constexpr float kScrollSeconds = 40;

    // Set on the object.
    Engine::Ref<Engine::Image> bg;

    // Starts the scroll afresh.
    void PlayMove();
    void StopMove();
    // Puts the picture back at offset (1, 1).
    void ResetOffset();
    bool IsMoving() const { return tween.IsPlaying(); }

protected:
    void OnDestroy() override { StopMove(); }
    bool WantsFrameCalls() const override { return false; }

private:
    // The image's material, made for it when it has none.
    Engine::Material& BackgroundMaterial();

    Engine::Tween tween;
};

}  // namespace LFramework
