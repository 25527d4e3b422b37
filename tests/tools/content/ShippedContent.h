#pragma once
// The game's own content for tests: the authored JSON of the source tree read through
// the content tool's workspace, with this build's bake beside it; or a copy of that
// JSON in a temporary folder, for tests that let commands edit it.
#include <filesystem>

#include "tests/support/TempFolder.h"
#include "tools/content/ContentWorkspace.h"

namespace Testing {

inline void CopyShippedJson(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const fs::path from = GLAMORIA_SOURCE_ASSETS;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path relative = fs::relative(entry.path(), from);
        if (*relative.begin() == "art" || !entry.is_regular_file()) continue;
        if (entry.path().extension() != ".json") continue;
        fs::create_directories((to / relative).parent_path());
        fs::copy_file(entry.path(), to / relative);
    }
}

inline Tools::Content::WorkspaceFolders ShippedFolders() {
    return Tools::Content::WorkspaceFolders::Defaults();
}

}  // namespace Testing
