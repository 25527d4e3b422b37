#pragma once
// Where configuration assets come from: JSON files in the engine's content folder
// (Engine::Resources), read by resource path: "SingletonAssets/Game.GameConfigSO" is
// the file SingletonAssets/Game.GameConfigSO.json there.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace LFramework::AssetSource {

// The content folder (Engine::Resources); an empty path goes back to the default.
void SetFolder(const std::filesystem::path& folder);
std::filesystem::path Folder();
// The content file, relative to the folder, that holds the resource path; messages
// about an asset name it.
std::string FileFor(std::string_view resourcePath);

// The JSON document stored under the resource path; none when the file is missing,
// unreadable or not JSON, each reported in the log as `file: what is wrong`.
std::optional<nlohmann::json> LoadJson(std::string_view resourcePath);

}  // namespace LFramework::AssetSource
