/*
 * Restarts a delayed switch-off each time the object is enabled.
 */
#include "game/home/CountDownDisable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/DelayedCall.h"

namespace Game {

void CountDownDisable::OnEnable() {
    tween.Kill();
    // The call holds a Ref, so it does nothing once the object is gone.
    Engine::Ref<Engine::GameObject> self(&gameObject());
    tween = Engine::DelayedCall(
        time,
        [self] {
            if (self) self->SetActive(false);
        },
        true);
}

}  // namespace Game
