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
    if (start == std::string_view::npos) {
        const std::size_t id = message.find("] ");
        return id == std::string_view::npos ? message : message.substr(id + 2);
    }
    const std::size_t colon = message.find(": ", start);
    return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

// The offset just past the first bracket that opens more than kMaxJsonDepth levels,
// or 0. Brackets inside strings do not count.
std::size_t TooDeepAt(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return 0;
}

}  // namespace

JsonResult ParseJson(std::string_view text, std::string_view fileName) {
    if (text.size() > kMaxJsonBytes) {
        return {{},
                fmt::format("{}: {} bytes, more than the {} a JSON file may hold", fileName,
                            text.size(), kMaxJsonBytes)};
    }
    if (const std::size_t at = TooDeepAt(text); at != 0) {
        const TextPosition where = PositionOf(text, at);
        return {{},
                fmt::format("{}:{}:{}: nested deeper than {} levels", fileName, where.line,
                            where.column, kMaxJsonDepth)};
    }
    try {
        return {nlohmann::json::parse(text), {}};
    } catch (const nlohmann::json::parse_error& e) {
        const TextPosition at = PositionOf(text, e.byte);
        return {{}, fmt::format("{}:{}:{}: {}", fileName, at.line, at.column, Complaint(e.what()))};
    } catch (const nlohmann::json::exception& e) {
        // A number past a double's range, say: the parser names it but not its place.
        return {{}, fmt::format("{}: {}", fileName, Complaint(e.what()))};
    }
}

}  // namespace Engine
