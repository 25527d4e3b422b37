#include "engine/core/ParseJson.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

namespace {

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The parser tells how many bytes it had read when it stopped, the offending one
// included.
TextPosition PositionOf(std::string_view text, std::size_t bytesRead) {
    const std::size_t offset = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lastNewline = before.rfind('\n');
    const std::size_t lineStart = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
    return {static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1,
            offset - lineStart + 1};
}

// The parser's message minus its own id and position prefix, which we replace.
std::string_view Complaint(std::string_view message) {
    const std::size_t start = message.find("parse error");
    if (start == std::string_view::npos) return message;
    const std::size_t colon = message.find(": ", start);
    return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

}  // namespace

JsonResult ParseJson(std::string_view text, std::string_view fileName) {
    try {
        return {nlohmann::json::parse(text), {}};
    } catch (const nlohmann::json::parse_error& e) {
        const TextPosition at = PositionOf(text, e.byte);
        return {{}, fmt::format("{}:{}:{}: {}", fileName, at.line, at.column, Complaint(e.what()))};
    }
}

}  // namespace Engine
