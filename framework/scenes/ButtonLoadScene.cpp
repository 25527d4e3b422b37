/*
 * Passes its scene number to SceneTransitionHelper on a click, leaving the cover alone.
 */
#include "framework/scenes/ButtonLoadScene.h"

#include "framework/scenes/SceneTransitionHelper.h"

namespace LFramework {

void ButtonLoadScene::Button_OnClicked() {
    SceneTransitionHelper::Load(_sceneIndex);
}

}  // namespace LFramework
