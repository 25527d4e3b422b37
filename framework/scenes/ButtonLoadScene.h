#pragma once
// A button that loads a scene by number.
#include "framework/scenes/ButtonBase.h"

namespace LFramework {

class ButtonLoadScene : public ButtonBase {
public:
    // Set on the object.
    int _sceneIndex = 0;

protected:
    void Button_OnClicked() override;
};

}  // namespace LFramework
