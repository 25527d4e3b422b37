#pragma once
// The file work of the data blocks: a save file lies directly in the data folder and
// holds one object, encoded as CBOR (RFC 8949) through nlohmann::json. A write
// replaces the whole file atomically, so a failed save leaves the previous file as it
// was. Load gives none for a missing file, and also for one that cannot be read or
// decoded, which is treated as missing after a warning line.
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/FileResults.h"

namespace LFramework {

class DataHelper {
public:
    template <class T>
    static Engine::WriteResult Save(const T& data, std::string_view fileName) {
        return WriteDocument(nlohmann::json(data), fileName);
    }

    // T is default-constructible; fields the file lacks keep their default values.
    template <class T>
    static std::unique_ptr<T> Load(std::string_view fileName) {
        const std::optional<nlohmann::json> document = ReadDocument(fileName);
        if (!document) return nullptr;
        auto data = std::make_unique<T>();
        try {
            document->get_to(*data);
        } catch (const std::exception& error) {
            ReportUnusable(fileName, error.what());
            return nullptr;
        }
        return data;
    }

    // A file that is not there counts as deleted.
    static Engine::WriteResult Delete(std::string_view fileName);

private:
    static Engine::WriteResult WriteDocument(const nlohmann::json& document,
                                             std::string_view fileName);
    static std::optional<nlohmann::json> ReadDocument(std::string_view fileName);
    static void ReportUnusable(std::string_view fileName, std::string_view why);
};

}  // namespace LFramework
