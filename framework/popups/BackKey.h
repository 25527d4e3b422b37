#pragma once
// The device's back key (Escape) when no dialog is open, as the screen's own back
// control: it presses the first of `buttons` that is on the screen and takes taps, and
// runs `otherwise` when none is. An open dialog takes the key first (PopupBehaviour).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace LFramework {

class BackKey : public Engine::Component {
public:
    // Set in the scene, in the order they are tried.
    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::function<void()> otherwise;

protected:
    void Update() override;
};

}  // namespace LFramework
