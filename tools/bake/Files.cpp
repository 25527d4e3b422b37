/*
 * Reads whole files into strings and replaces a file through a sibling temporary, after comparing
 * the new bytes with the old.
 */
#include "tools/bake/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tools::Bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteFileIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    if (const auto old = ReadFile(path); old && *old == bytes) return false;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Appending to the full name keeps the temporary in the target's own folder, so the rename
    // stays within one directory.
    auto temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
    return true;
}

}  // namespace Tools::Bake
