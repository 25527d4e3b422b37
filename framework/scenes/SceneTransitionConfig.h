#pragma once
// The scene cover's configuration, SingletonAssets/LFramework.SceneTransitionConfig.json:
// the template the cover is made from (named as registered in Engine::TemplateLibrary)
// and three durations that are kept for the content's sake and read by nothing.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "framework/lifecycle/SingletonAsset.h"

namespace LFramework {

class SceneTransitionConfig : public SingletonAsset<SceneTransitionConfig> {
public:
    static constexpr std::string_view kFullTypeName = "LFramework.SceneTransitionConfig";

    Engine::Template _objSceneTransition;
    float _fadeInDuration = 0.2f;
    float _loadDuration = 0.1f;
    float _fadeOutDuration = 0.2f;

    // Throws Engine::ContentError listing every problem of the document.
    static std::unique_ptr<SceneTransitionConfig> Load(const nlohmann::json& document);
};

}  // namespace LFramework
