#pragma once
// SDL's key codes as the engine names them; keys the engine has no name for give None.
#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace Engine {

KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace Engine
