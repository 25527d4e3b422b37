#pragma once
// Reads authored JSON with type checks. Every problem becomes one line
// `file: field: what is wrong`, the field written as a path such as
// `nails[2].sticker.id`, and reading goes on with a fallback value, so a loader can
// report all the mistakes of a file at once:
//
//     ContentReader reader(json, "Levels/level_3.json");
//     const ContentNode root = reader.Root();
//     level.number = root["number"].Int();
//     level.speed = root["speed"].Float(1.0f);  // optional
//     for (const ContentNode& nail : root["nails"].Elements()) { ... }
//     if (!reader.Ok()) return reader.ErrorText();
//
// A field that cannot be reached is reported once, where the trouble starts: without
// "nails", every read below it gives the one line `nails: missing`. Reads with a
// fallback accept a missing field (or a missing object above it), never a wrong type.
// Nodes point into the reader and the document, which must outlive them.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class ContentReader;

class ContentNode {
public:
    ContentNode operator[](std::string_view field) const;
    ContentNode At(std::size_t index) const;

    // This field, or an object or array above it, is absent.
    bool IsMissing() const { return missing_; }
    // The field is there and holds a string, or an array (checks that report nothing).
    bool HoldsString() const { return value_ && value_->is_string(); }
    bool HoldsArray() const { return value_ && value_->is_array(); }
    const std::string& Path() const { return path_; }

    int Int() const;
    int Int(int fallback) const;
    // Integers count as numbers here.
    float Float() const;
    float Float(float fallback) const;
    bool Bool() const;
    bool Bool(bool fallback) const;
    std::string String() const;
    std::string String(std::string_view fallback) const;
    // An array's elements; nothing (after a report) when this is not an array.
    std::vector<ContentNode> Elements() const;
    // An object's members in key order; nothing (after a report) when not an object.
    std::vector<std::pair<std::string, ContentNode>> Members() const;

    // Reports a problem the loader found itself: `file: path: what`.
    void Fail(std::string_view what) const;

private:
    friend class ContentReader;
    ContentNode(ContentReader& reader, const nlohmann::json* value, std::string path,
                std::string problem, bool missing);

    ContentNode Reachable(const nlohmann::json& value, std::string path) const;
    ContentNode Unreachable(std::string path, std::string problem, bool missing) const;
    // The value, or null after reporting why it cannot be read (unless it may be absent).
    const nlohmann::json* Reach(bool mayBeMissing) const;
    template <class T, class Convert>
    T Read(std::optional<T> fallback, std::string_view expected,
           bool (nlohmann::json::*isKind)() const noexcept, Convert convert) const;

    ContentReader* reader_;
    const nlohmann::json* value_;  // null when the node cannot be reached
    std::string path_;
    std::string problem_;  // why it cannot be reached, as `path: what`
    bool missing_;
};

class ContentReader {
public:
    ContentReader(const nlohmann::json& document, std::string fileName);
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    ContentNode Root();
    const std::string& FileName() const { return fileName_; }

    bool Ok() const { return errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    // The errors, one per line.
    std::string ErrorText() const;

private:
    friend class ContentNode;
    // Records `file: problem` unless that very line is already recorded.
    void Report(std::string_view problem);

    const nlohmann::json& document_;
    std::string fileName_;
    std::vector<std::string> errors_;
};

}  // namespace Engine
