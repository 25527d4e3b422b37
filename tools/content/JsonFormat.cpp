/*
 * Lays out JSON by trying the one-line form first and breaking a value over several lines only
 * when that form is too wide. Write makes this choice again for each member of a broken value, so
 * a wide object can still hold short lists on single lines.
 */
#include "tools/content/JsonFormat.h"

namespace Tools::Content {

namespace {

constexpr std::size_t kColumns = 100;

std::string Inline(const Game::ContentJson& value) {
    if (value.is_object()) {
        if (value.empty()) return "{}";
        std::string text = "{";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) text += ", ";
            first = false;
            text += Game::ContentJson(key).dump() + ": " + Inline(member);
        }
        return text + "}";
    }
    if (value.is_array()) {
        if (value.empty()) return "[]";
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) text += ", ";
            text += Inline(value[i]);
        }
        return text + "]";
    }
    return value.dump();
}

// The caller has already written the indent and the key, whose width is `lead`; the comma and line
// break after the value are the caller's too.
void Write(const Game::ContentJson& value, std::size_t indent, std::size_t lead, std::string& out) {
    const std::string flat = Inline(value);
    // At indent 4 after a 10-wide key, 86 characters still fit and 87 do not. Plain values and
    // empty containers have nothing to break, so they stay whole at any width.
    if (!value.is_structured() || value.empty() || indent + lead + flat.size() <= kColumns) {
        out += flat;
        return;
    }
    const std::string inner(indent + 2, ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    std::size_t i = 0;
    for (const auto& [key, member] : value.items()) {
        out += inner;
        std::size_t keyWidth = 0;
        if (object) {
            const std::string name = Game::ContentJson(key).dump() + ": ";
            out += name;
            keyWidth = name.size();
        }
        Write(member, indent + 2, keyWidth, out);
        out += ++i < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string FormatContentJson(const Game::ContentJson& value) {
    std::string out;
    Write(value, 0, 0, out);
    return out + "\n";
}

}  // namespace Tools::Content
