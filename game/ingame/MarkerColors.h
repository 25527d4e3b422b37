#pragma once
// The colours a brush lays into the polish textures: red while the chosen polish is the
// level's target polish, yellow for any other. The fill check watches the red share, so
// only the target polish can cover a nail; the visible polish comes from the material.
#include "engine/core/Math.h"

namespace Game::MarkerColors {

inline constexpr Engine::Color kRight{1, 0, 0, 1};
inline constexpr Engine::Color kWrong{1, 1, 0, 1};

}  // namespace Game::MarkerColors
