#pragma once
// Turns a capture's name pattern into the name of a file that does not exist yet in a
// folder (see ScreenCapture for the pattern).
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

struct PictureNameResult {
    std::string name;   // empty on failure
    std::string error;  // why there is no name
};

// `localTime` fills "{time}". A pattern that does not make a plain file name (one that
// names a folder, holds a '/' or a NUL, or is "." or "..") gives no name.
PictureNameResult FreePictureName(const std::string& pattern, const std::filesystem::path& folder,
                                  const std::tm& localTime);

}  // namespace Engine
