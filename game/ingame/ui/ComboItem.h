#pragma once
// The picture that the praise flourish throws up over a finished nail.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

class ComboItem : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::SpriteRenderer> icon;

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
