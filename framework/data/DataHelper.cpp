/*
 * Turns JSON documents into CBOR save files and back, and tracks which files failed to save. A
 * read passes the bytes through a size check, a shape check and the parser; a failure at any of
 * these, or in the read itself, ends in an attempt to move the file aside. A missing file skips
 * all that. Save results go through a set of names that lasts between calls, so repeated failures
 * of one file are logged once.
 */
#include "framework/data/DataHelper.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/storage/CborShape.h"
#include "engine/storage/DataFolder.h"

namespace LFramework {

namespace {

// The warnings of one load: enough to see what went wrong, never a flood.
constexpr std::size_t kReportedProblems = 5;

// Holds a file's name from its first failed save until its next successful one. The transparent
// comparator lets find take a string_view without building a string.
std::set<std::string, std::less<>> gUnsaved;
const Engine::StaticState::Registration kReset{[] { gUnsaved.clear(); }};

}  // namespace

Engine::WriteResult DataHelper::Delete(std::string_view fileName) {
    return Engine::DataFolder::Delete(fileName);
}

Engine::WriteResult DataHelper::WriteDocument(const nlohmann::json& document,
                                              std::string_view fileName) {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(document);
    return Engine::DataFolder::Write(fileName, bytes);
}

DataHelper::Loaded DataHelper::ReadDocument(std::string_view fileName) {
    const Engine::ReadResult file = Engine::DataFolder::Read(fileName);
    // An empty result leaves fileInTheWay false, so a first run logs nothing here and may save.
    if (file.status == Engine::ReadStatus::Missing) return {};
    const auto unusable = [&](std::string_view why) {
        // The negation turns "moved aside" into "not in the way".
        return Loaded{std::nullopt, !SetAsideUnusable(fileName, why)};
    };
    if (!file.Ok()) return unusable(file.error);
    // The limit is inclusive: 16777216 bytes pass, 16777217 do not.
    if (file.bytes.size() > kMaxFileBytes) {
        return unusable(fmt::format("{} bytes, more than a save file holds", file.bytes.size()));
    }
    if (std::string problem = Engine::CborShapeProblem(file.bytes); !problem.empty()) {
        return unusable("not a CBOR document: " + problem);
    }
    nlohmann::json document;
    try {
        // Strict parsing rejects bytes left over after the document. With exceptions off, a parse
        // error gives a discarded value, hence the check after the try block.
        document = nlohmann::json::from_cbor(file.bytes, /*strict=*/true,
                                             /*allow_exceptions=*/false);
    } catch (const nlohmann::json::exception& error) {
        return unusable(fmt::format("not a CBOR document: {}", error.what()));
    }
    if (document.is_discarded()) return unusable("not a CBOR document");
    return {std::move(document), false};
}

bool DataHelper::SetAsideUnusable(std::string_view fileName, std::string_view why) {
    const Engine::DataFolder::SetAsideResult aside =
        Engine::DataFolder::SetAside(fileName, "unreadable", kKeptUnusableFiles);
    if (!aside.error.empty()) {
        Engine::Log::Error(
            "save file {} cannot be used ({}) and is left in place, unsaved over: {}", fileName,
            why, aside.error);
        return false;
    }
    Engine::Log::Warning("save file {} cannot be used ({}); kept as {}, starting afresh", fileName,
                         why, aside.newName);
    return true;
}

void DataHelper::ReportProblems(std::string_view fileName, const DataProblems& problems) {
    // With 8 problems this logs five lines and the summary says 3 more; with exactly 5 there is no
    // summary.
    for (std::size_t i = 0; i < problems.size() && i < kReportedProblems; ++i) {
        Engine::Log::Warning("save file {}: {}", fileName, problems[i]);
    }
    if (problems.size() > kReportedProblems) {
        Engine::Log::Warning("save file {}: {} more values keep their defaults", fileName,
                             problems.size() - kReportedProblems);
    }
}

// Fail, fail, succeed, succeed logs an error, nothing, "saved again", nothing.
void DataHelper::NoteSaveResult(std::string_view fileName, const Engine::WriteResult& result) {
    const auto unsaved = gUnsaved.find(fileName);
    if (result.Ok()) {
        if (unsaved == gUnsaved.end()) return;
        gUnsaved.erase(unsaved);
        Engine::Log::Message("{} saved again", fileName);
        return;
    }
    if (unsaved != gUnsaved.end()) return;
    gUnsaved.emplace(fileName);
    Engine::Log::Error(
        "{} not saved: {}. The previous save is kept; the game tries again at the "
        "next save point",
        fileName, result.Error());
}

int DataHelper::UnsavedFiles() {
    return static_cast<int>(gUnsaved.size());
}

}  // namespace LFramework
