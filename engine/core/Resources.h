#pragma once
// Authored content (JSON catalogs and levels, baked pictures) is read by resource path:
// a path relative to the content folder, such as "SingletonAssets/Game.GameConfigSO.json"
// or "Levels/3/0_polish.json". The content folder is a `content/` folder beside the
// running program if there is one, else the build's `content/` folder (the baked art
// with the authored JSON of assets/ copied beside it); the command line can point it
// elsewhere. A resource path never reaches outside the content folder.
#include <filesystem>
#include <string_view>

#include "engine/core/ParseJson.h"
#include "engine/storage/FileResults.h"

namespace Engine {

class Resources {
public:
    static std::filesystem::path ContentFolder();
    // An empty path goes back to the default.
    static void SetContentFolder(const std::filesystem::path& folder);

    static ReadResult LoadBytes(std::string_view resourcePath);
    // Errors read `path: what is wrong`, or `path:LINE:COLUMN: what is wrong` for text
    // that is not JSON.
    static JsonResult LoadJson(std::string_view resourcePath);
};

}  // namespace Engine
