#pragma once
// The praise flourish of the design scene: when a nail is finished a random praise word
// springs up, hovers, drops away and fades.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "game/ingame/seams/ComboControllerSeam.h"
#include "game/ingame/ui/ComboItem.h"

namespace Game {

class ComboController : public ComboControllerSeam {
public:
    static constexpr float kGrowSeconds = 0.7f;
    static constexpr float kRiseHeight = 4;
    static constexpr float kRiseSeconds = 0.2f;
    static constexpr float kHoverSeconds = 0.5f;
    static constexpr float kHopHeight = 5.5f;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kDropHeight = -10;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kFadeAt = 1.2f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kTiltDegrees = 7;

    // Set in the scene: the praise pictures to pick from, and the item that shows one.
    std::vector<Engine::SpritePtr> allIcons;
    Engine::Ref<ComboItem> item;

    void Show() override;

protected:
    void OnDestroy() override { sequence.Kill(); }
    bool WantsFrameCalls() const override { return false; }

private:
    // Opaque white, scale 0, upright, at its resting place.
    void ResetItem();

    Engine::Sequence sequence;
};

}  // namespace Game
