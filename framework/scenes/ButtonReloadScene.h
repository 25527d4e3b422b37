#pragma once
// A button that makes sure the scene cover exists (SceneTransitionHelper::Reload).
#include "framework/scenes/ButtonBase.h"

namespace LFramework {

class ButtonReloadScene : public ButtonBase {
protected:
    void Button_OnClicked() override;
};

}  // namespace LFramework
