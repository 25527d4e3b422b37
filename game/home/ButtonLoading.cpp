/*
 * Changes scene in two steps, the load waiting for the CloseCoverThen callback.
 */
#include "game/home/ButtonLoading.h"

#include "engine/core/Ref.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/ingame/CloseCover.h"

namespace Game {

void ButtonLoading::LoadScene() {
    LFramework::SceneTransitionHelper::Reload();
    // The callback checks this reference because the button may be gone by then.
    Engine::Ref<ButtonLoading> self(this);
    CloseCoverThen([self] {
        if (self) self->Load();
    });
}

void ButtonLoading::Load() {
    LFramework::SceneTransitionHelper::Load(sceneName);
}

}  // namespace Game
