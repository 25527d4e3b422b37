#pragma once
// Picks how the canvas scales with the screen: by height on screens narrower than 9:16,
// by width otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace Game {

class CanvasBehaviour : public Engine::Component {
public:
    static constexpr float kDesignRatio = 0.5625f;  // 9:16

    // Set in the scene; the scaler on its own object when not set.
    Engine::Ref<Engine::CanvasScaler> canvas;

protected:
    void Start() override;
};

}  // namespace Game
