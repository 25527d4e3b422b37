/*
 * Calls SceneTransitionHelper::Reload on a click, which loads no scene.
 */
#include "framework/scenes/ButtonReloadScene.h"

#include "framework/scenes/SceneTransitionHelper.h"

namespace LFramework {

void ButtonReloadScene::Button_OnClicked() {
    SceneTransitionHelper::Reload();
}

}  // namespace LFramework
