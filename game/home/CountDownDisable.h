#pragma once
// Hides its object `time` seconds of real time after each time it is shown (the game's
// time scale does not matter); hiding or destroying the object first cancels it.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Game {

class CountDownDisable : public Engine::Component {
public:
    // Set in the scene.
    float time = 1;

protected:
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }
    void OnDestroy() override { tween.Kill(); }
    bool WantsFrameCalls() const override { return false; }

private:
    Engine::Tween tween;
};

}  // namespace Game
