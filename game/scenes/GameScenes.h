#pragma once
// The game's scenes under their numbers (ESceneName), what the application's scene list
// holds, and the popup templates the scenes open by name.
namespace Engine {
class SceneManager;
}

namespace Game::Scenes {

void RegisterGameScenes(Engine::SceneManager& scenes);
void RegisterGameTemplates();

}  // namespace Game::Scenes
