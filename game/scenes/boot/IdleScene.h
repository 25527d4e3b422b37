#pragma once
// The start scene (`Idle`): a camera, the services kept for the whole run (analytics,
// attribution, the ad facade with its settings, notifications, and the grant of the
// owned-from-start items) and the Idle component that hands over to the loading scene.
#include <string_view>

#include "engine/core/Scene.h"

namespace Game::Scenes {

inline constexpr std::string_view kIdleSceneName = "Idle";

void BuildIdleScene(Engine::Scene& scene);

}  // namespace Game::Scenes
