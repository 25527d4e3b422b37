#pragma once
// Loads scenes by number, replacing the loaded ones, and keeps the scene cover at hand.
// Loading involves no cover: callers close it first (SceneTransition::GoIn) and load in
// its completion.
#include "framework/scenes/ESceneName.h"
#include "framework/scenes/SceneTransition.h"

namespace LFramework {

class SceneTransitionHelper {
public:
    SceneTransitionHelper() = delete;

    // Loads the scene at the end of this frame, replacing the loaded scenes.
    static void Load(ESceneName sceneName);
    static void Load(int sceneID);
    // Makes sure a cover exists; loads nothing.
    static void Reload();

private:
    // Takes the cover there is, or makes one from the configured template, kept across
    // scene loads.
    static void LazyInit();
};

}  // namespace LFramework
