#pragma once
// The home scene (`Home`): the row of maps with their boards under the dragged map
// camera; on the centre map the level panel (title, five-nail preview, gift box,
// waiting-time counter and skip button) and the design buttons, and where the mascot
// stands; the interface (settings and centre buttons), the dialogs' root, the map's
// touch input and the driver that uncovers the screen.
#include <string_view>

#include "engine/core/Scene.h"

namespace Game::Scenes {

inline constexpr std::string_view kHomeSceneName = "Home";

void BuildHomeScene(Engine::Scene& scene);

}  // namespace Game::Scenes
