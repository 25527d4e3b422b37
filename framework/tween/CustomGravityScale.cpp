#include "framework/tween/CustomGravityScale.h"

#include "engine/physics/Rigidbody2D.h"

namespace LFramework {

void CustomGravityScale::Awake() {
    _body = GetComponent<Engine::Rigidbody2D>();
}

void CustomGravityScale::FixedUpdate() {
    if (!_body || _body->IsKinematic()) return;
    // The body falls under the world's gravity already; this adds the difference.
    _body->AddAcceleration(Engine::Rigidbody2D::kGravity * (_gravityScale - 1));
}

}  // namespace LFramework
