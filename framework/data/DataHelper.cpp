/*
 * Carries save documents between memory and the data folder, as CBOR bytes on disk. A failed write
 * or delete is returned to the caller, while a failed read ends here as a log line and an empty
 * result.
 */
#include "framework/data/DataHelper.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace LFramework {

Engine::WriteResult DataHelper::Delete(std::string_view fileName) {
    return Engine::DataFolder::Delete(fileName);
}

Engine::WriteResult DataHelper::WriteDocument(const nlohmann::json& document,
                                              std::string_view fileName) {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(document);
    return Engine::DataFolder::Write(fileName, bytes);
}

std::optional<nlohmann::json> DataHelper::ReadDocument(std::string_view fileName) {
    const Engine::ReadResult file = Engine::DataFolder::Read(fileName);
    // Tested before the general failure, so a first run without a save file logs no warning.
    if (file.status == Engine::ReadStatus::Missing) return std::nullopt;
    if (!file.Ok()) {
        ReportUnusable(fileName, file.error);
        return std::nullopt;
    }
    // Strict decoding rejects bytes left over after the document. With exceptions off, bad input
    // gives a discarded value, which must be caught before it is converted.
    nlohmann::json document = nlohmann::json::from_cbor(file.bytes, /*strict=*/true,
                                                        /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        ReportUnusable(fileName, "not a CBOR document");
        return std::nullopt;
    }
    return document;
}

void DataHelper::ReportUnusable(std::string_view fileName, std::string_view why) {
    Engine::Log::Warning("save file {} ignored: {}", fileName, why);
}

}  // namespace LFramework
