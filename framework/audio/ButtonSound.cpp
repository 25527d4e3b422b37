#include "framework/audio/ButtonSound.h"

#include "engine/ui/Button.h"
#include "framework/audio/LAudioManager.h"

namespace LFramework {

void ButtonSound::Start() {
    // The handler holds nothing of this component, so it may outlive it.
    if (auto* button = GetComponent<Engine::Button>()) {
        button->onClick.Subscribe([] { LAudioManager::playSound(LAudioManager::Button); });
    }
}

}  // namespace LFramework
