#pragma once
// The game's scenes under their numbers (ESceneName): what the application's scene list
// holds.
namespace Engine {
class SceneManager;
}

namespace Game::Scenes {

void RegisterGameScenes(Engine::SceneManager& scenes);

}  // namespace Game::Scenes
