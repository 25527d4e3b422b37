#include "framework/lifecycle/RuntimeInitialize.h"

#include "framework/events/Messenger.h"
#include "framework/lifecycle/LGameMaster.h"

namespace LFramework {

void RuntimeInitializeOnLoad() {
    Messenger::RuntimeInit();
    LGameMaster::Init();
}

}  // namespace LFramework
