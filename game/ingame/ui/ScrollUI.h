#pragma once
// Chooses between the two placements of the pattern-colour strip and of the pattern
// strip: the level mode shows the first of each and hides the second; the free design
// keeps them as its scene has them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

class ScrollUI : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::GameObject> color1, color2, pattern1, pattern2;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
