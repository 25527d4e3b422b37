#pragma once
// The loading scene (`Loading`), added over the start scene: the loading screen (its
// picture, the logo, the loading character on its cloud, a spinning flower and the
// progress bar) on a canvas above every other, and the Loading driver.
#include <string_view>

#include "engine/core/Scene.h"

namespace Game::Scenes {

inline constexpr std::string_view kLoadingSceneName = "Loading";
// Over the home scene, which loads beneath it.
inline constexpr int kLoadingCanvasOrder = 90;

void BuildLoadingScene(Engine::Scene& scene);

}  // namespace Game::Scenes
