#pragma once
// The game's scenes by number: the number is the scene's place in the application's
// scene list.
namespace LFramework {

enum class ESceneName : int { Idle = 0, Loading = 1, Home = 2, Ingame = 3, Ingame2 = 4 };

}  // namespace LFramework
