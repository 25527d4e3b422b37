#pragma once
// The file work of the data blocks: a save file lies directly in the data folder and
// holds one object, encoded as CBOR (RFC 8949) through nlohmann::json. A write
// replaces the whole file atomically, so a failed save leaves the previous file as it
// was.
//
// Loading keeps all it can. A field that is wrong keeps its default and every other
// field its value, each wrong one named in a warning line (see DataFields.h). A file
// that cannot be used at all (unreadable, not CBOR, too large or too deep, not a
// record) gives a fresh block; the file itself is first set aside beside the save, as
// `<name>.unreadable-<time>` (the latest few are kept), so that the next save point
// never destroys it unseen. When it cannot be set aside, saves of that block are held
// back until it can.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/FileResults.h"
#include "framework/data/DataFields.h"

namespace LFramework {

class DataHelper {
public:
    // Save files larger than this are refused unread.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    // How many set-aside copies of an unusable file are kept.
    static constexpr int kKeptUnusableFiles = 3;

    template <class T>
    static Engine::WriteResult Save(const T& data, std::string_view fileName) {
        return WriteDocument(nlohmann::json(data), fileName);
    }

    struct Loaded {
        // A usable file's document; none when there is no file or it was unusable.
        std::optional<nlohmann::json> document;
        // The unusable file is still in the save's place: do not write over it.
        bool fileInTheWay = false;
    };

    // T is default-constructible; none for a missing or unusable file.
    template <class T>
    static std::unique_ptr<T> Load(std::string_view fileName, bool& fileInTheWay) {
        Loaded loaded = ReadDocument(fileName);
        fileInTheWay = loaded.fileInTheWay;
        if (!loaded.document) return nullptr;
        auto data = std::make_unique<T>();
        DataProblems problems;
        try {
            DataFields::Read(*loaded.document, *data, problems);
        } catch (const DataFieldError& error) {
            fileInTheWay = !SetAsideUnusable(fileName, error.what());
            return nullptr;
        }
        ReportProblems(fileName, problems);
        return data;
    }

    template <class T>
    static std::unique_ptr<T> Load(std::string_view fileName) {
        bool fileInTheWay = false;
        return Load<T>(fileName, fileInTheWay);
    }

    // Moves an unusable file out of the save's way, saying so; false when it could not.
    static bool SetAsideUnusable(std::string_view fileName, std::string_view why);

    // One warning line for each value a load left at its default (the first few).
    static void ReportProblems(std::string_view fileName, const DataProblems& problems);

    // A file that is not there counts as deleted.
    static Engine::WriteResult Delete(std::string_view fileName);

    // Save failures, each said once: the first failure of a file logs an error line and
    // counts it as unsaved; its next successful save logs that it is saved again.
    static void NoteSaveResult(std::string_view fileName, const Engine::WriteResult& result);
    // How many save files could not be written at their last save point.
    static int UnsavedFiles();

private:
    static Engine::WriteResult WriteDocument(const nlohmann::json& document,
                                             std::string_view fileName);
    static Loaded ReadDocument(std::string_view fileName);
};

}  // namespace LFramework
