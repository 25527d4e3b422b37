#pragma once
// The short effects of the nail steps, spawned from the scene's object pool: the twinkle
// that acknowledges a finished step and the glow under a painting finger.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/lifecycle/Singleton.h"
#include "game/ingame/EVFXName.h"

namespace Game {

class IG_VFX : public LFramework::Singleton<IG_VFX> {
public:
    static constexpr std::string_view kFullTypeName = "Game.IG_VFX";

    // Set in the scene.
    Engine::Template finishStepTwinkle;
    Engine::Template handDownBlink;

    // The effect spawned at the world position, unrotated, under parent (none: at the
    // scene root); none for a name without an effect.
    Engine::GameObject* ShowVFX(EVFXName eVFXName, Engine::Vector3 position,
                                Engine::Transform* parent);

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
