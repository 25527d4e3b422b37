/*
 * Reads the cover's settings from JSON into a new config. Problems gather in the reader while the
 * fields are read, and a single check at the end decides between throwing them and returning the
 * config.
 */
#include "framework/scenes/SceneTransitionConfig.h"

#include <fmt/format.h>

#include "engine/core/ContentError.h"
#include "engine/core/ContentReader.h"
#include "engine/core/TemplateLibrary.h"
#include "framework/lifecycle/AssetSource.h"

namespace LFramework {

std::unique_ptr<SceneTransitionConfig> SceneTransitionConfig::Load(const nlohmann::json& document) {
    Engine::ContentReader reader(document, AssetSource::FileFor(ResourcePath()));
    const Engine::ContentNode root = reader.Root();
    auto config = std::make_unique<SceneTransitionConfig>();

    const Engine::ContentNode cover = root["_objSceneTransition"];
    const std::string coverName = cover.String();
    // The library is searched only when the value is a string, so one of another kind gets no
    // added complaint about an unknown template.
    if (cover.HoldsString()) {
        if (const Engine::Template* found = Engine::TemplateLibrary::Find(coverName)) {
            config->_objSceneTransition = *found;
        } else {
            cover.Fail(fmt::format("no template is named '{}'", coverName));
        }
    }
    // Each field's own default, here 0.2, is passed in as the fallback.
    config->_fadeInDuration = root["_fadeInDuration"].Float(config->_fadeInDuration);
    config->_loadDuration = root["_loadDuration"].Float(config->_loadDuration);
    config->_fadeOutDuration = root["_fadeOutDuration"].Float(config->_fadeOutDuration);

    // Checked after the last field, so one error covers them all.
    if (!reader.Ok()) throw Engine::ContentError(reader.Errors());
    return config;
}

}  // namespace LFramework
