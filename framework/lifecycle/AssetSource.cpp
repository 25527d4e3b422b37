/*
 * Reads JSON documents through the engine's content folder, turning a failed load into a log line
 * and an empty result.
 */
#include "framework/lifecycle/AssetSource.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace LFramework::AssetSource {

void SetFolder(const std::filesystem::path& folder) {
    Engine::Resources::SetContentFolder(folder);
}

std::filesystem::path Folder() {
    return Engine::Resources::ContentFolder();
}

// The suffix is appended, not swapped in, because resource paths contain dots of their own:
// "Game.GameConfigSO" must keep its last part.
std::string FileFor(std::string_view resourcePath) {
    return std::string(resourcePath) + ".json";
}

std::optional<nlohmann::json> LoadJson(std::string_view resourcePath) {
    Engine::JsonResult loaded = Engine::Resources::LoadJson(FileFor(resourcePath));
    if (!loaded.Ok()) {
        Engine::Log::Error("{}", loaded.error);
        return std::nullopt;
    }
    return std::move(loaded.value);
}

}  // namespace LFramework::AssetSource
