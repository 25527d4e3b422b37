#pragma once
// Keys by the names scripts use: the KeyCode names ("Escape", "Return", "A", "Alpha1",
// "F11"...).
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace Game::App {

std::optional<Engine::KeyCode> KeyFromName(std::string_view name);

}  // namespace Game::App
