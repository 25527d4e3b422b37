#pragma once
// SDL's subsystems are taken by the parts that need them (the window, the mixer, the
// haptics) and given back by each; the last one given back also shuts SDL itself down,
// which frees what SDL keeps for the whole process.
#include <SDL.h>

namespace Engine {

inline void ReleaseSdlSubsystems(Uint32 flags) {
    SDL_QuitSubSystem(flags);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace Engine
