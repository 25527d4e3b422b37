#pragma once
// The design scenes. The level scene (`Ingame`): the level camera and the camera the level's
// picture is taken with, the background, the hand and foot sets, the interface canvas with the
// controls and the overlay canvas with the flash, the per-level offer, the effects, the input
// router and the driver, wired as the scene stores them.
#include <string_view>

#include "engine/core/Scene.h"

namespace Game::Scenes {

inline constexpr std::string_view kIngameSceneName = "Ingame";
inline constexpr std::string_view kIngame2SceneName = "Ingame2";

// The canvases' drawing order: the controls, the navigation buttons, then the overlay
// with the flash (popups go above).
inline constexpr int kControlsCanvasOrder = 0;
inline constexpr int kNavigationCanvasOrder = 10;
inline constexpr int kOverlayCanvasOrder = 50;

void BuildIngameScene(Engine::Scene& scene);
// The free-design scene (`Ingame2`): the same world and driver, with the free design's
// step tabs, pattern slider and capture button instead of the level's strips, mascot and
// step guide.
void BuildIngame2Scene(Engine::Scene& scene);

}  // namespace Game::Scenes
