/*
 * Maps plain file names onto one per-user folder and leaves the reading, writing and deleting to
 * WholeFile. Calls that take a file name pass it through Resolve first, so a refused name comes
 * back as a failed result before the file system is touched. The folder is worked out anew on each
 * call: the override if one is set, else the default taken from the environment. SetAside does its
 * own renaming and then thins out the earlier copies.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/StaticState.h"
#include "engine/storage/WholeFile.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

fs::path gOverride;
const StaticState::Registration kReset{[] { gOverride.clear(); }};

// An empty HOME counts as unset. The user database is asked next, and the working directory is the
// last resort.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return fs::current_path();
}

// A file directly inside the folder, or why its name is refused.
struct DataFile {
    fs::path path;
    std::string refusal;
};

std::optional<std::string> NameProblem(std::string_view name) {
    if (name.empty()) return "the file name is empty";
    // System calls take the name as a C string, so a NUL would cut it short: "a\0b" would reach
    // the file "a".
    if (name.find('\0') != std::string_view::npos) return "the file name contains a NUL";
    if (name.find('/') != std::string_view::npos) return "the file name contains a '/'";
    if (name == "." || name == "..") return fmt::format("\"{}\" is not a file name", name);
    return std::nullopt;
}

DataFile Resolve(std::string_view name) {
    if (auto problem = NameProblem(name)) {
        // The name may hold a NUL or anything else; it is shown escaped.
        return {{}, fmt::format("refused data file name {:?}: {}", std::string(name), *problem)};
    }
    // An absolute right-hand side would replace the folder here instead of extending it; the '/'
    // check in NameProblem rules that out.
    return {DataFolder::Path() / name, {}};
}

}  // namespace

fs::path DataFolder::Path() {
    return gOverride.empty() ? DefaultPath() : gOverride;
}

void DataFolder::SetPath(const fs::path& folder) {
    // Made absolute now, so that a later change of working directory does not move the folder.
    gOverride = folder.empty() ? fs::path() : fs::absolute(folder);
}

fs::path DataFolder::DefaultPath() {
    // The XDG rules ignore a relative data home.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "glamoria";
    return HomeFolder() / ".local" / "share" / "glamoria";
}

fs::path DataFolder::PicturesPath() {
    return Path() / "pictures";
}

ReadResult DataFolder::Read(std::string_view fileName) {
    const DataFile file = Resolve(fileName);
    if (!file.refusal.empty()) return ReadResult{ReadStatus::Unreadable, {}, file.refusal};
    return WholeFile::Read(file.path);
}

WriteResult DataFolder::Write(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    const DataFile file = Resolve(fileName);
    if (!file.refusal.empty()) return WriteResult::Failed(file.refusal);
    return WholeFile::Write(file.path, bytes);
}

WriteResult DataFolder::Write(std::string_view fileName, std::string_view text) {
    const DataFile file = Resolve(fileName);
    if (!file.refusal.empty()) return WriteResult::Failed(file.refusal);
    return WholeFile::Write(file.path, text);
}

WriteResult DataFolder::Delete(std::string_view fileName) {
    const DataFile file = Resolve(fileName);
    if (!file.refusal.empty()) return WriteResult::Failed(file.refusal);
    return WholeFile::Delete(file.path);
}

DataFolder::SetAsideResult DataFolder::SetAside(std::string_view fileName, std::string_view tag,
                                                int keep) {
    const DataFile file = Resolve(fileName);
    if (!file.refusal.empty()) return {{}, file.refusal};
    const std::string stem = fmt::format("{}.{}-", fileName, tag);
    const std::string stamp =
        fmt::format("{:%Y%m%dT%H%M%SZ}",
                    std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    std::string newName = stem + stamp;
    std::error_code ec;
    // Two copies set aside within the same second would share a name and the rename would replace
    // the first, so the second gets "-2" after its stamp, the next "-3".
    for (int n = 2; fs::exists(Path() / newName, ec); ++n)
        newName = fmt::format("{}{}-{}", stem, stamp, n);
    // A missing file fails here, before any older copy is removed.
    if (::rename(file.path.c_str(), (Path() / newName).c_str()) != 0) {
        return {{},
                fmt::format("cannot set {} aside as {}: {}", file.path.string(), newName,
                            std::strerror(errno))};
    }
    // The copies sort by time, oldest first.
    std::vector<std::string> copies;
    for (fs::directory_iterator it(Path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(stem)) copies.push_back(name);
    }
    std::sort(copies.begin(), copies.end());
    // The count kept is at least 1, so the copy just made is not swept away by a `keep` of 0 or
    // less. With 5 copies and a `keep` of 3, i = 0 and 1 pass the test and the two oldest go; at i
    // = 2, 2 + 3 < 5 is false. A copy that cannot be removed does not fail the call.
    for (std::size_t i = 0; i + static_cast<std::size_t>(std::max(keep, 1)) < copies.size(); ++i) {
        fs::remove(Path() / copies[i], ec);
    }
    return {newName, {}};
}

int DataFolder::RemoveLeftovers() {
    // The sweep of a folder does not descend into subfolders, so the pictures are swept
    // separately.
    return WholeFile::RemoveLeftovers(Path()) + WholeFile::RemoveLeftovers(PicturesPath());
}

}  // namespace Engine
