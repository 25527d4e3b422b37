#pragma once
// Where configuration assets come from: JSON files under the content folder, read
// by resource path ("SingletonAssets/Game.GameConfigSO" is
// <content folder>/SingletonAssets/Game.GameConfigSO.json).
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace LFramework::AssetSource {

// The folder that resource paths are read from ("assets" until set).
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();
// The file that holds the resource path.
std::filesystem::path FileFor(std::string_view resourcePath);

// The JSON document stored under the resource path; none when the file is missing,
// unreadable or not JSON, each reported in the log.
std::optional<nlohmann::json> LoadJson(std::string_view resourcePath);

}  // namespace LFramework::AssetSource
