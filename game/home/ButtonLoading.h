#pragma once
// A button that opens a scene behind the cover: a click covers the screen with the
// scene cover showing its loading label, and once covered loads `sceneName` in place
// of the loaded scenes (the scene opened uncovers the screen when it is ready).
#include "framework/scenes/ButtonBase.h"
#include "framework/scenes/ESceneName.h"

namespace Game {

class ButtonLoading : public LFramework::ButtonBase {
public:
    // Set in the scene.
    LFramework::ESceneName sceneName = LFramework::ESceneName::Home;

    void LoadScene();
    void Load();

protected:
    void Button_OnClicked() override { LoadScene(); }
};

}  // namespace Game
