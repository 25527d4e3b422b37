#pragma once
// What the bot sees of the guided first design, the way a new player follows it: where a
// pointing hand points (the home screen's, the focus mask's and the next-step hint's), in
// screen pixels, and whether the drawing demonstration asks for the nail to be painted.
#include <optional>

#include "engine/core/Math.h"

namespace Game::App::BotHints {

// The home screen keeps its design buttons away: its first hint is on its way.
bool HomeHintComing();
// Where the home screen's hand taps at (the free-design button), while it does.
std::optional<Engine::Vector2> HomeHint();
// Where the focus mask's hand points, once its spotlight has closed.
std::optional<Engine::Vector2> MaskHint();
// The drawing demonstration plays over the nail.
bool DrawingShown();

}  // namespace Game::App::BotHints
