#pragma once
// Hides the listed canvases and shows them again, click by click (the first click hides).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Game {

class ButtonHideUI : public Engine::Component {
public:
    // Set in the scene.
    std::vector<Engine::Ref<Engine::Canvas>> canvas;

    // Scene-bound to the button.
    void OnClick();

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    bool bb = true;
};

}  // namespace Game
