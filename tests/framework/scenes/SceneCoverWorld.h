#pragma once
// A headless interface world with the framework's scene cover made from its registered
// template, drawn with the baked art of the build's content folder.
#include "engine/core/Template.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "framework/scenes/SceneTransition.h"
#include "framework/scenes/SceneTransitionTemplate.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace Testing {

class SceneCoverWorld : public UiTestWorld {
protected:
    SceneCoverWorld() { LFramework::RegisterSceneTransitionTemplate(); }

    LFramework::SceneTransition* MakeCover() {
        const Engine::Template* cover =
            Engine::TemplateLibrary::Find(LFramework::kSceneTransitionTemplate);
        return Engine::Instantiate(*cover)->GetComponent<LFramework::SceneTransition>();
    }

    static float IrisScale(const LFramework::SceneTransition& cover) {
        return cover.mask->LocalScale().x;
    }
    static float LabelScale(const LFramework::SceneTransition& cover) {
        return cover.loadingTextG->transform().LocalScale().x;
    }
};

// Counts the calls of a completion, and whether the cover read as closed at the time.
struct Completion {
    int calls = 0;
    bool coveredDuringCall = false;
};

}  // namespace Testing
