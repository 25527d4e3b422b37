#pragma once
// The player's data folder: save files, settings, logs and pictures live here. By
// default it is `glamoria/` in the XDG data home; the command line can point it
// elsewhere. Nothing creates it until the first write.
//
// Files are named by a plain file name (a save block's full type name, say). Such a
// name never reaches outside the folder: one with a '/', a NUL, or that is "." or ".."
// is refused.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/FileResults.h"

namespace Engine {

class DataFolder {
public:
    static std::filesystem::path Path();
    // An empty path goes back to the default.
    static void SetPath(const std::filesystem::path& folder);
    // `$XDG_DATA_HOME/glamoria`, or `~/.local/share/glamoria`.
    static std::filesystem::path DefaultPath();
    static std::filesystem::path PicturesPath();

    static ReadResult Read(std::string_view fileName);
    static WriteResult Write(std::string_view fileName, std::span<const std::uint8_t> bytes);
    static WriteResult Write(std::string_view fileName, std::string_view text);
    static WriteResult Delete(std::string_view fileName);

    // Renames a file to `<name>.<tag>-<UTC time>` beside it and removes the older such
    // copies past the newest `keep`. Gives the new name, or why it could not.
    struct SetAsideResult {
        std::string newName;
        std::string error;
    };
    static SetAsideResult SetAside(std::string_view fileName, std::string_view tag, int keep);

    // Removes what writes cut short by a crash left behind here and in the pictures
    // folder (see WholeFile::RemoveLeftovers); a start of the game calls it once.
    static int RemoveLeftovers();
};

}  // namespace Engine
