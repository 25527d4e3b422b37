#pragma once
// Gives the 2D body on its object a gravity of its own: _gravityScale times the world's
// (1 leaves gravity as it is, 0 cancels it, 2 doubles it), at every physics step. A
// kinematic body is left alone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody2D;
}

namespace LFramework {

class CustomGravityScale : public Engine::Component {
public:
    // Set on the object.
    float _gravityScale = 1;

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody2D> _body;
};

}  // namespace LFramework
