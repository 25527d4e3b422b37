/*
 * Loads the authored content, and later writes back the files whose content differs from the
 * objects in memory. The constructor sets the folders and loads; commands then change the objects
 * or note paths to remove. Save asks Documents for the JSON each file should hold, compares it
 * with the disk, writes the differences and finally carries out the removals.
 */
#include "tools/content/ContentWorkspace.h"

#include <ostream>
#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/WholeFile.h"
#include "framework/lifecycle/AssetSource.h"
#include "tools/content/JsonChanges.h"
#include "tools/content/JsonFormat.h"

namespace Tools::Content {

namespace {

void AddLevel(std::map<std::string, Game::ContentJson>& documents,
              const Game::LevelInforDataSO& level) {
    // Keyed by path, so a material shared by several nails ends up as one document.
    documents[level.ResourcePath()] = level.ToJson();
    for (const Game::NailLevelInfor& nail : level.NailLevelInfors()) {
        for (const Game::MaterialAssetPtr& material :
             {nail.NailMaterialAsset(), nail.PatternMaterialAsset()}) {
            if (material) documents[material->ResourcePath()] = material->ToJson();
        }
    }
}

// The file as it is now; none when there is none (or it is not JSON, which is then
// replaced whole).
std::optional<Game::ContentJson> Current(const std::filesystem::path& file) {
    const Engine::ReadResult read = Engine::WholeFile::Read(file);
    if (!read.Ok()) return std::nullopt;
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    Game::ContentJson json = Game::ContentJson::parse(read.Text(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace

WorkspaceFolders WorkspaceFolders::Defaults() {
    return {GLAMORIA_SOURCE_ASSETS, GLAMORIA_BUILD_ART};
}

ContentWorkspace::ContentWorkspace(const WorkspaceFolders& folders) : assets_(folders.assets) {
    // Both folders must be set before Load, which is given no folder of its own.
    Engine::Resources::SetContentFolder(folders.assets);
    Engine::SpriteLibrary::SetArtFolder(folders.art);
    content_ = Game::AuthoredContent::Load(loadProblems_);
}

std::map<std::string, Game::ContentJson> ContentWorkspace::Documents() const {
    std::map<std::string, Game::ContentJson> documents;
    documents[std::string(Game::DataFactorySO2::ResourcePath())] = content_.catalog->ToJson();
    documents[content_.levels->ResourcePath()] = content_.levels->ToJson();
    for (const Game::LevelInforPtr& level : content_.levels->LevelList())
        AddLevel(documents, *level);
    // The free design level may be absent, unlike the catalog, levels and maps, which are used
    // unchecked.
    if (content_.freeDesign) AddLevel(documents, *content_.freeDesign);
    documents[content_.maps->ResourcePath()] = content_.maps->ToJson();
    for (const Game::MapDataPtr& map : content_.maps->AllMap()) {
        documents[map->ResourcePath()] = map->ToJson();
        for (const Game::CollectionBoardPtr& board : map->CollectionData()) {
            documents[board->ResourcePath()] = board->ToJson();
        }
    }
    return documents;
}

int ContentWorkspace::Save(std::ostream& out) {
    int touched = 0;
    for (const auto& [path, document] : Documents()) {
        const std::string name = LFramework::AssetSource::FileFor(path);
        const std::filesystem::path file = assets_ / name;
        const std::optional<Game::ContentJson> before = Current(file);
        // Compares parsed documents, not text, so a file that differs only in spacing is left
        // alone and not counted.
        if (before && *before == document) continue;
        const Engine::WriteResult written =
            Engine::WholeFile::Write(file, FormatContentJson(document));
        if (!written.Ok()) throw std::runtime_error(written.Error());
        ++touched;
        if (!before) {
            out << name << ": created\n";
            continue;
        }
        for (const std::string& change : JsonChanges(*before, document)) {
            out << name << ": " << change << "\n";
        }
    }
    // Removals come after the writes, so a path that is both documented and removed ends up
    // deleted. A file already gone is skipped without being counted.
    for (const std::string& path : removed_) {
        const std::string name = LFramework::AssetSource::FileFor(path);
        if (!std::filesystem::exists(assets_ / name)) continue;
        const Engine::WriteResult deleted = Engine::WholeFile::Delete(assets_ / name);
        if (!deleted.Ok()) throw std::runtime_error(deleted.Error());
        ++touched;
        out << name << ": removed\n";
    }
    // Reached only when every deletion worked; after an exception the paths stay noted.
    removed_.clear();
    return touched;
}

}  // namespace Tools::Content
