#pragma once
// Whole-file reads and writes for the baker. Writes go through a temporary file and a
// rename, and leave a file untouched when its bytes would not change, so the build's
// timestamps only move for pictures that really changed.
#include <filesystem>
#include <optional>
#include <string>

namespace Tools::Bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Returns true when the file was (re)written.
bool WriteFileIfChanged(const std::filesystem::path& path, const std::string& bytes);

}  // namespace Tools::Bake
