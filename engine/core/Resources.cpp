/*
 * Turns a resource path into a file under the content folder and reads it as bytes or as JSON.
 * LoadJson goes through LoadBytes, which checks the path by its text alone before joining it to
 * the folder. An override set by SetContentFolder wins; otherwise a default is worked out on first
 * use and kept for the rest of the run.
 */
#include "engine/core/Resources.h"

#include <optional>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <fmt/std.h>

#include "engine/core/StaticState.h"
#include "engine/storage/WholeFile.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

fs::path gOverride;
const StaticState::Registration kReset{[] { gOverride.clear(); }};

fs::path RunningProgramFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
}

// Looked up once: every resource read asks for it, and the program does not move.
const fs::path& DefaultContentFolder() {
    static const fs::path folder = [] {
        const fs::path program = RunningProgramFolder();
        const fs::path beside = program / "content";
        std::error_code ec;
        // An empty program folder would make `beside` the relative path "content", looked up in
        // whatever directory the process was started from.
        if (!program.empty() && fs::is_directory(beside, ec)) return beside;
        return fs::path(GLAMORIA_BUILD_CONTENT);
    }();
    return folder;
}

// Why a resource path could reach outside the content folder, or nothing.
std::optional<std::string> PathProblem(std::string_view resourcePath) {
    if (resourcePath.empty()) return "the resource path is empty";
    if (resourcePath.find('\0') != std::string_view::npos)
        return "the resource path contains a NUL";
    const fs::path path(resourcePath);
    // Joining with an absolute path would discard the content folder and use that path alone.
    if (path.is_absolute()) return "a resource path must be relative to the content folder";
    for (const fs::path& part : path) {
        // Refused anywhere in the path, so "a/../b.json" fails too although it would stay inside.
        if (part == "..") return "a resource path cannot climb out of the content folder";
    }
    return std::nullopt;
}

}  // namespace

fs::path Resources::ContentFolder() {
    return gOverride.empty() ? DefaultContentFolder() : gOverride;
}

void Resources::SetContentFolder(const fs::path& folder) {
    // Made absolute now, so a later change of working directory does not move the folder.
    gOverride = folder.empty() ? fs::path() : fs::absolute(folder);
}

ReadResult Resources::LoadBytes(std::string_view resourcePath) {
    if (auto problem = PathProblem(resourcePath)) {
        // The debug format quotes and escapes the path, which keeps an empty one or a NUL visible
        // in the message.
        return ReadResult{ReadStatus::Unreadable,
                          {},
                          fmt::format("{:?}: {}", std::string(resourcePath), *problem)};
    }
    ReadResult read = WholeFile::Read(ContentFolder() / resourcePath);
    if (read.status == ReadStatus::Missing) {
        read.error = fmt::format("{}: no such resource in {}", resourcePath, ContentFolder());
    } else if (!read.Ok()) {
        read.error = fmt::format("{}: {}", resourcePath, read.error);
    }
    return read;
}

JsonResult Resources::LoadJson(std::string_view resourcePath) {
    const ReadResult read = LoadBytes(resourcePath);
    if (!read.Ok()) return {{}, read.error};
    return ParseJson(read.Text(), resourcePath);
}

}  // namespace Engine
