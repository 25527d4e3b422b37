/*
 * Runs the framework's start-up steps in a fixed order: message bus, lifecycle hub, then scene
 * transition template.
 */
#include "framework/lifecycle/RuntimeInitialize.h"

#include "framework/events/Messenger.h"
#include "framework/lifecycle/LGameMaster.h"
#include "framework/scenes/SceneTransitionTemplate.h"

namespace LFramework {

void RuntimeInitializeOnLoad() {
    Messenger::RuntimeInit();
    LGameMaster::Init();
    RegisterSceneTransitionTemplate();
}

}  // namespace LFramework
