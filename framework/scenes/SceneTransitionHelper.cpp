/*
 * Forwards scene loads to the current world and remembers the scene cover in a static Ref. Load
 * leaves the cover alone, while Reload runs LazyInit, which tries the remembered cover, then the
 * singleton's instance, then a new object from the configured template.
 */
#include "framework/scenes/SceneTransitionHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "framework/scenes/SceneTransitionConfig.h"

namespace LFramework {

namespace {
Engine::Ref<SceneTransition>& Cover() {
    static Engine::Ref<SceneTransition> cover;
    return cover;
}
// Lets StaticState empty the remembered cover.
const Engine::StaticState::Registration kResetCover{[] { Cover().Reset(); }};
}  // namespace

void SceneTransitionHelper::Load(ESceneName sceneName) {
    Load(static_cast<int>(sceneName));
}

void SceneTransitionHelper::Load(int sceneID) {
    Engine::World::Current().scenes().LoadScene(sceneID, Engine::LoadSceneMode::Single);
}

void SceneTransitionHelper::Reload() {
    LazyInit();
}

void SceneTransitionHelper::LazyInit() {
    if (Cover()) return;
    Cover() = SceneTransition::Instance();
    // An existing singleton is adopted, so no second cover is made beside it.
    if (Cover()) return;
    const SceneTransitionConfig* config = SceneTransitionConfig::Instance();
    if (!config) {
        Engine::Log::Error("no scene cover: its configuration could not be loaded");
        // The cover stays unset here, so the next Reload tries again.
        return;
    }
    Engine::GameObject* made = Engine::Instantiate(config->_objSceneTransition);
    Engine::DontDestroyOnLoad(made);
    Cover() = made->GetComponent<SceneTransition>();
}

}  // namespace LFramework
