#pragma once
// The scene cover as the framework ships it, registered in Engine::TemplateLibrary under
// kSceneTransitionTemplate (the name SceneTransitionConfig refers to): a canvas above
// every scene's interface holding the iris (a round mask, open at scale 33), the patterned
// background that shows everywhere outside the iris and scrolls, and the loading label.
#include <string_view>

#include "engine/core/Template.h"

namespace LFramework {

inline constexpr std::string_view kSceneTransitionTemplate = "LFramework.SceneTransition";
// The cover draws above every other canvas.
inline constexpr int kSceneTransitionSortingOrder = 1000;

Engine::Template SceneTransitionTemplate();
void RegisterSceneTransitionTemplate();

}  // namespace LFramework
