/*
 * Turns the difference between two JSON documents into readable lines. The library's diff gives a
 * list of patch steps; each step's path is rewritten as a field name and its values are shortened
 * for display. A running copy of the document is patched step by step, so old values and list
 * lengths are read as they stand just before each step.
 */
#include "tools/content/JsonChanges.h"

#include <cctype>

namespace Tools::Content {

namespace {

constexpr std::size_t kLongest = 60;

// "/nailLevelInfors/2/colorID" -> "nailLevelInfors[2].colorID".
std::string FieldOf(const std::string& pointer) {
    std::string field;
    std::size_t start = 1;
    // An empty pointer means the document itself and skips the loop, which leads to "(whole file)"
    // below.
    while (start <= pointer.size()) {
        std::size_t end = pointer.find('/', start);
        if (end == std::string::npos) end = pointer.size();
        std::string part = pointer.substr(start, end - start);
        for (std::size_t at; (at = part.find("~1")) != std::string::npos;) part.replace(at, 2, "/");
        for (std::size_t at; (at = part.find("~0")) != std::string::npos;) part.replace(at, 2, "~");
        // The cast matters: isdigit is undefined for a negative char, which a non-ASCII key can
        // hold.
        const bool index = !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
        if (index) {
            field += "[" + part + "]";
        } else {
            field += (field.empty() ? "" : ".") + part;
        }
        start = end + 1;
    }
    return field.empty() ? "(whole file)" : field;
}

std::string Shown(const Game::ContentJson& value) {
    std::string text = value.dump();
    // A text of 61 characters keeps its first 57 and gains three dots, so the result is 60 long.
    if (text.size() > kLongest) text = text.substr(0, kLongest - 3) + "...";
    return text;
}

}  // namespace

std::vector<std::string> JsonChanges(const Game::ContentJson& before,
                                     const Game::ContentJson& after) {
    std::vector<std::string> lines;
    // The changes apply one after the other; following them names appended elements by
    // the index they get.
    Game::ContentJson current = before;
    for (const auto& change : Game::ContentJson::diff(before, after)) {
        const std::string op = change["op"];
        std::string path = change["path"];
        // A final "-" means the end of a list. With three elements in the list now, "/targets/-"
        // becomes "/targets/3".
        if (path.ends_with("/-")) {
            const Game::ContentJson::json_pointer list(path.substr(0, path.size() - 2));
            path = path.substr(0, path.size() - 1) + std::to_string(current.at(list).size());
        }
        const std::string field = FieldOf(path);
        const Game::ContentJson::json_pointer pointer(path);
        if (op == "replace") {
            lines.push_back(field + ": " + Shown(current.at(pointer)) + " -> " +
                            Shown(change["value"]));
        } else if (op == "add") {
            lines.push_back(field + ": added " + Shown(change["value"]));
        } else if (op == "remove") {
            lines.push_back(field + ": removed");
        }
        // Applied only after the line is built, because a replace still needs the old value from
        // `current`.
        current = current.patch(Game::ContentJson::array({change}));
    }
    return lines;
}

}  // namespace Tools::Content
