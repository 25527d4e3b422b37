#pragma once
// A short effect taken from the scene's object pool: each time it comes out of the pool
// its emitters start again, and after `lifetime` seconds it goes back.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Game {

class PooledEffect : public Engine::Component {
public:
    // Set in the template.
    float lifetime = 1;

protected:
    void OnEnable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    Engine::Routine IEGiveBack();
};

}  // namespace Game
