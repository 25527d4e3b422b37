#pragma once
// Opens the game's page at the store. The desktop has no store application, so the
// store's web page stands in for its own link scheme.
#include "framework/scenes/ButtonBase.h"

namespace Game {

class ButtonRate : public LFramework::ButtonBase {
protected:
    void Button_OnClicked() override;
};

}  // namespace Game
