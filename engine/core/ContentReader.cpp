/*
 * Walks a JSON document through small nodes and turns absent or wrong fields into error lines
 * instead of stopping. Stepping to a field or element reports nothing: a failed step gives a node
 * with a null value that carries the problem text, and steps below it copy that text. The problem
 * reaches the reader when such a node is read, or when its elements or members are asked for. The
 * reader drops a line it already holds, so many reads below one broken field leave a single line.
 */
#include "engine/core/ContentReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/JsonNumbers.h"

namespace Engine {

using nlohmann::json;

namespace {

std::string_view KindOf(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "an integer";
        case json::value_t::number_float:
            return "a decimal number";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        case json::value_t::binary:
            return "binary data";
        case json::value_t::discarded:
            break;
    }
    return "nothing";
}

// The root's path is empty, so its problems get no path prefix.
std::string Located(const std::string& path, std::string_view what) {
    return path.empty() ? std::string(what) : fmt::format("{}: {}", path, what);
}

std::string Expected(const std::string& path, std::string_view expected, const json& value) {
    return Located(path, fmt::format("expected {}, got {}", expected, KindOf(value)));
}

}  // namespace

ContentNode::ContentNode(ContentReader& reader, const json* value, std::string path,
                         std::string problem, bool missing)
    : reader_(&reader),
      value_(value),
      path_(std::move(path)),
      problem_(std::move(problem)),
      missing_(missing) {}

ContentNode ContentNode::Reachable(const json& value, std::string path) const {
    return ContentNode(*reader_, &value, std::move(path), {}, false);
}

ContentNode ContentNode::Unreachable(std::string path, std::string problem, bool missing) const {
    return ContentNode(*reader_, nullptr, std::move(path), std::move(problem), missing);
}

ContentNode ContentNode::operator[](std::string_view field) const {
    std::string path = path_.empty() ? std::string(field) : fmt::format("{}.{}", path_, field);
    // The first problem and its missing flag travel down while the path keeps growing. Without
    // "nails", root["nails"].At(2)["id"] has the path `nails[2].id` but still reports `nails:
    // missing`.
    if (!value_) return Unreachable(std::move(path), problem_, missing_);
    if (!value_->is_object()) {
        // The problem names this node, not the requested field, because this node has the wrong
        // type. It does not count as missing, so a fallback read further down still reports it.
        return Unreachable(std::move(path), Expected(path_, "an object", *value_), false);
    }
    const auto it = value_->find(field);
    if (it == value_->end()) {
        // Built in its own statement because the call below moves path away, and the order in
        // which arguments are evaluated is not fixed.
        std::string problem = Located(path, "missing");
        return Unreachable(std::move(path), std::move(problem), true);
    }
    return Reachable(*it, std::move(path));
}

ContentNode ContentNode::At(std::size_t index) const {
    std::string path = fmt::format("{}[{}]", path_, index);
    if (!value_) return Unreachable(std::move(path), problem_, missing_);
    if (!value_->is_array()) {
        return Unreachable(std::move(path), Expected(path_, "an array", *value_), false);
    }
    // An index past the end counts as missing, so a read with a fallback accepts it. At(3) on a
    // three-element array gives `missing (the array has 3 elements)`.
    if (index >= value_->size()) {
        std::string problem =
            Located(path, fmt::format("missing (the array has {} elements)", value_->size()));
        return Unreachable(std::move(path), std::move(problem), true);
    }
    return Reachable((*value_)[index], std::move(path));
}

const json* ContentNode::Reach(bool mayBeMissing) const {
    // Silent only when the value is there, or when it is missing and the caller allows that. A
    // wrong type higher up is reported even for optional reads.
    if (!value_ && !(mayBeMissing && missing_)) reader_->Report(problem_);
    return value_;
}

// Shared by the typed reads. isKind must pass before convert runs, since the library's get throws
// on a mismatched type. convert returns nothing when the value does not fit. After a report the
// result is the fallback, or T{} (0, false or an empty string) without one, so loading can go on.
template <class T, class Convert>
T ContentNode::Read(std::optional<T> fallback, std::string_view expected,
                    bool (json::*isKind)() const noexcept, Convert convert) const {
    // Having a fallback is what makes a field optional. An explicit JSON null is still present:
    // `"speed": null` read with Float(1.0f) reports `speed: expected a number, got null` and
    // returns 1.0.
    const json* value = Reach(fallback.has_value());
    if (!value) return fallback.value_or(T{});
    if (!((*value).*isKind)()) {
        reader_->Report(Expected(path_, expected, *value));
    } else if (std::optional<T> result = convert(*value)) {
        return *std::move(result);
    } else {
        // The type was right but the conversion gave nothing: 3000000000 read as an int passes the
        // integer check and ends here, as it exceeds the int range.
        reader_->Report(Located(path_, fmt::format("{} is out of range", value->dump())));
    }
    return fallback.value_or(T{});
}

namespace {
std::optional<bool> BoolFromJson(const json& value) {
    return value.get<bool>();
}
std::optional<std::string> StringFromJson(const json& value) {
    return value.get<std::string>();
}
}  // namespace

int ContentNode::Int() const {
    return Read<int>(std::nullopt, "an integer", &json::is_number_integer, IntFromJson);
}
int ContentNode::Int(int fallback) const {
    return Read<int>(fallback, "an integer", &json::is_number_integer, IntFromJson);
}
float ContentNode::Float() const {
    return Read<float>(std::nullopt, "a number", &json::is_number, FloatFromJson);
}
float ContentNode::Float(float fallback) const {
    return Read<float>(fallback, "a number", &json::is_number, FloatFromJson);
}
bool ContentNode::Bool() const {
    return Read<bool>(std::nullopt, "a boolean", &json::is_boolean, BoolFromJson);
}
bool ContentNode::Bool(bool fallback) const {
    return Read<bool>(fallback, "a boolean", &json::is_boolean, BoolFromJson);
}
std::string ContentNode::String() const {
    return Read<std::string>(std::nullopt, "a string", &json::is_string, StringFromJson);
}
std::string ContentNode::String(std::string_view fallback) const {
    return Read<std::string>(std::string(fallback), "a string", &json::is_string, StringFromJson);
}

// A missing array is reported here, as there is no fallback form; a loader with an optional list
// has to ask IsMissing or HoldsArray first. An empty array gives no elements and no report.
std::vector<ContentNode> ContentNode::Elements() const {
    const json* value = Reach(false);
    if (!value) return {};
    if (!value->is_array()) {
        reader_->Report(Expected(path_, "an array", *value));
        return {};
    }
    std::vector<ContentNode> elements;
    elements.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) elements.push_back(At(i));
    return elements;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    const json* value = Reach(false);
    if (!value) return {};
    if (!value->is_object()) {
        reader_->Report(Expected(path_, "an object", *value));
        return {};
    }
    std::vector<std::pair<std::string, ContentNode>> members;
    members.reserve(value->size());
    // Looking the key up again through operator[] gives each member node its full path for later
    // reports.
    for (const auto& [key, member] : value->items()) members.emplace_back(key, (*this)[key]);
    return members;
}

void ContentNode::Fail(std::string_view what) const {
    reader_->Report(Located(path_, what));
}

ContentReader::ContentReader(const json& document, std::string fileName)
    : document_(document), fileName_(std::move(fileName)) {}

// The empty path makes top-level fields read as `number` rather than `.number`.
ContentNode ContentReader::Root() {
    return ContentNode(*this, &document_, {}, {}, false);
}

std::string ContentReader::ErrorText() const {
    return fmt::format("{}", fmt::join(errors_, "\n"));
}

void ContentReader::Report(std::string_view problem) {
    std::string line = problem.empty() ? fileName_ : fmt::format("{}: {}", fileName_, problem);
    // Compares whole lines, so two different problems at one path are both kept, in the order they
    // were first reported.
    if (std::find(errors_.begin(), errors_.end(), line) == errors_.end()) {
        errors_.push_back(std::move(line));
    }
}

}  // namespace Engine
