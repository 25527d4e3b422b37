#include "framework/lifecycle/AssetSource.h"

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace LFramework::AssetSource {

namespace {
const std::filesystem::path kDefaultFolder = "assets";

std::filesystem::path& TheFolder() {
    static std::filesystem::path folder = kDefaultFolder;
    return folder;
}

const Engine::StaticState::Registration kReset{[] { TheFolder() = kDefaultFolder; }};
}  // namespace

void SetFolder(std::filesystem::path folder) {
    TheFolder() = std::move(folder);
}

const std::filesystem::path& Folder() {
    return TheFolder();
}

std::filesystem::path FileFor(std::string_view resourcePath) {
    return TheFolder() / (std::string(resourcePath) + ".json");
}

std::optional<nlohmann::json> LoadJson(std::string_view resourcePath) {
    const std::filesystem::path file = FileFor(resourcePath);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Log::Error("{}: no such resource", file.string());
        return std::nullopt;
    }
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        Engine::Log::Error("{}: not valid JSON", file.string());
        return std::nullopt;
    }
    return document;
}

}  // namespace LFramework::AssetSource
