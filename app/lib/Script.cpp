/*
 * Turns the text of an automation script into a list of checked actions, or into one message that
 * says where the first mistake is. ParseScript cuts the text into lines, has each parsed as JSON
 * and passes it to ParseAction, which chooses by the action's name how the fields are read. The
 * small helpers check one field each and throw a LineError on a bad one. ParseScript catches it,
 * because the file name and line number are known there.
 */
#include "app/lib/Script.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>

#include "app/lib/KeyNames.h"
#include "engine/core/ParseJson.h"
#include "engine/storage/WholeFile.h"

namespace Game::App {

namespace {

using nlohmann::json;

// A wait or a drag longer than a day is a mistake, not a plan.
constexpr double kLongestSeconds = 24 * 60 * 60;
// Canvas and world coordinates past this are no place on or near the screen.
constexpr double kFarthest = 100'000;

// What is wrong with one line; caught per line and given its place.
struct LineError {
    // Holds the complaint without file or line, which ParseScript puts in front.
    std::string what;
};

// Being noreturn, it lets functions such as Units and Button end with a call to it instead of a
// return.
[[noreturn]] void Fail(std::string what) {
    throw LineError{std::move(what)};
}

// Looks at the fields the line has, not at those it lacks. Without this a misspelt optional field,
// such as "unit" for "units", would quietly leave the default in force. An empty list refuses
// everything but "action".
void AllowOnly(const json& line, std::string_view action,
               std::initializer_list<std::string_view> fields) {
    for (const auto& [key, value] : line.items()) {
        if (key == "action") continue;
        bool known = false;
        for (std::string_view f : fields) known = known || key == f;
        if (!known) Fail(fmt::format("{} takes no field '{}'", action, key));
    }
}

// The reference points into the line, so it is good for as long as the line is.
const json& Required(const json& line, std::string_view action, const char* field) {
    const auto it = line.find(field);
    if (it == line.end()) Fail(fmt::format("{} needs '{}'", action, field));
    return *it;
}

// The type is tested first because get on a string would throw the JSON library's own exception,
// which ParseScript does not catch. Whole numbers pass as well: 2 becomes 2.0.
double Number(const json& value, const char* field) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        Fail(fmt::format("'{}' must be a number", field));
    }
    return value.get<double>();
}

// Both ends count as good, so 0 and 86400 pass. The limits are tested as double, before the value
// is narrowed to float.
float Seconds(const json& value, const char* field) {
    const double s = Number(value, field);
    if (s < 0 || s > kLongestSeconds) {
        Fail(fmt::format("'{}' must be between 0 and {} seconds", field, kLongestSeconds));
    }
    return static_cast<float>(s);
}

// A value written as 10.0 is refused, since JSON numbers with a point are not integers here.
// Unsigned values too large for 64 signed bits turn negative in the conversion and fail the first
// test. The upper limit fits an int, so the last cast loses nothing.
int Frames(const json& value) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() > 100'000'000) {
        Fail("'frames' must be a whole number from 0 to 100000000");
    }
    return static_cast<int>(value.get<std::int64_t>());
}

// Shape and types are tested first, so a wrong one gets the [x, y] message. The same limit serves
// canvas and world units: [540, 960] passes, [100001, 0] does not.
Engine::Vector2 Position(const json& value, const char* field) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(fmt::format("'{}' must be [x, y]", field));
    }
    const double x = Number(value[0], field);
    const double y = Number(value[1], field);
    if (std::abs(x) > kFarthest || std::abs(y) > kFarthest) {
        Fail(fmt::format("'{}' must lie within {} of the origin on each axis", field, kFarthest));
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

// A value that is not a string equals neither name, so it ends in Fail and needs no type check.
ScriptUnits Units(const json& line) {
    const auto it = line.find("units");
    if (it == line.end()) return ScriptUnits::Canvas;
    if (*it == "canvas") return ScriptUnits::Canvas;
    if (*it == "world") return ScriptUnits::World;
    Fail("'units' must be \"canvas\" or \"world\"");
}

Engine::MouseButton Button(const json& line) {
    const auto it = line.find("button");
    if (it == line.end() || *it == "left") return Engine::MouseButton::Left;
    if (*it == "right") return Engine::MouseButton::Right;
    Fail("'button' must be \"left\" or \"right\"");
}

ScriptAction ParseWait(const json& line) {
    AllowOnly(line, "wait", {"seconds", "frames", "until"});
    // Counts the fields present: "seconds" together with "frames" makes 2, a bare wait makes 0,
    // and both are refused.
    const int given = static_cast<int>(line.contains("seconds")) +
                      static_cast<int>(line.contains("frames")) +
                      static_cast<int>(line.contains("until"));
    if (given != 1) Fail("wait needs exactly one of 'seconds', 'frames' and 'until'");
    // On a const object, [] needs a key that exists, hence the contains test before it.
    if (line.contains("seconds")) return WaitSeconds{Seconds(line["seconds"], "seconds")};
    if (line.contains("frames")) return WaitFrames{Frames(line["frames"])};
    if (line["until"] != "home") Fail("'until' must be \"home\"");
    return WaitForHome{};
}

// Serves tap, press, move and release; the name is used for messages and the kind decides what is
// allowed.
ScriptAction ParsePointer(const json& line, std::string_view action, PointerKind kind) {
    // A move presses nothing, so "button" is refused here and Button then returns its default.
    if (kind == PointerKind::Move) {
        AllowOnly(line, action, {"at", "units"});
    } else {
        AllowOnly(line, action, {"at", "units", "button"});
    }
    PointerAction pointer;
    pointer.kind = kind;
    pointer.at = {Position(Required(line, action, "at"), "at"), Units(line)};
    pointer.button = Button(line);
    return pointer;
}

ScriptAction ParseDrag(const json& line) {
    AllowOnly(line, "drag", {"from", "to", "seconds", "units", "button"});
    DragAction drag;
    // One "units" field covers both ends of the drag.
    const ScriptUnits units = Units(line);
    drag.from = {Position(Required(line, "drag", "from"), "from"), units};
    drag.to = {Position(Required(line, "drag", "to"), "to"), units};
    // Must be given but may be 0; ScriptRunner then goes from the press to the release with no
    // moves between.
    drag.seconds = Seconds(Required(line, "drag", "seconds"), "seconds");
    drag.button = Button(line);
    return drag;
}

// The object test comes first so that an array or a bare number is told what a line must be, not
// that its action is missing.
ScriptAction ParseAction(const json& line) {
    if (!line.is_object()) Fail("a line must be a JSON object");
    const auto it = line.find("action");
    if (it == line.end()) Fail("missing 'action'");
    if (!it->is_string()) Fail("'action' must be a string");
    const std::string action = it->get<std::string>();
    if (action == "wait") return ParseWait(line);
    if (action == "tap") return ParsePointer(line, action, PointerKind::Tap);
    if (action == "press") return ParsePointer(line, action, PointerKind::Press);
    if (action == "move") return ParsePointer(line, action, PointerKind::Move);
    if (action == "release") return ParsePointer(line, action, PointerKind::Release);
    if (action == "drag") return ParseDrag(line);
    if (action == "wheel") {
        // Negative and fractional notches are accepted.
        AllowOnly(line, action, {"notches"});
        return WheelAction{
            static_cast<float>(Number(Required(line, action, "notches"), "notches"))};
    }
    if (action == "key") {
        AllowOnly(line, action, {"key"});
        const json& name = Required(line, action, "key");
        if (!name.is_string()) Fail("'key' must be a key name such as \"Escape\"");
        const auto key = KeyFromName(name.get<std::string>());
        if (!key) Fail(fmt::format("unknown key '{}'", name.get<std::string>()));
        return KeyAction{*key};
    }
    // Both names make the same action type: "pause" gives true, "resume" false.
    if (action == "pause" || action == "resume") {
        AllowOnly(line, action, {});
        return PauseAction{action == "pause"};
    }
    if (action == "screenshot") {
        AllowOnly(line, action, {"file"});
        const json& file = Required(line, action, "file");
        // An empty name must not get through, because ScriptRunner takes an empty file name to
        // mean that no picture was asked for.
        if (!file.is_string() || file.get<std::string>().empty()) {
            Fail("'file' must be a file name");
        }
        return ScreenshotAction{file.get<std::string>()};
    }
    if (action == "quit") {
        AllowOnly(line, action, {});
        return QuitAction{};
    }
    Fail(fmt::format("unknown action '{}'", action));
}

// The carriage return counts as blank, so empty lines in a file with Windows line ends are skipped
// too.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

ScriptParseResult ParseScript(std::string_view text, std::string file) {
    ScriptParseResult result;
    result.script.file = file;
    int lineNumber = 0;
    size_t start = 0;
    // With <= the piece after the last newline is visited as well, even when empty. For "a\nb", of
    // size 3, start goes 0, 2, 4 and the loop ends.
    while (start <= text.size()) {
        // The last line has no newline; find then returns npos, which min cuts down to the text's
        // size.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before the blank test, so the numbers match those an editor shows.
        ++lineNumber;
        if (IsBlank(line)) continue;
        const Engine::JsonResult parsed = Engine::ParseJson(line, "");
        if (!parsed.Ok()) {
            // ParseJson says ":1:COLUMN: complaint"; the line number is ours to give.
            const std::string_view place = std::string_view(parsed.error).substr(3);
            result.error = fmt::format("{}:{}: not JSON: column {}", file, lineNumber, place);
            // Drops the good steps before the bad line, so half a script cannot be played.
            result.script.steps.clear();
            return result;
        }
        try {
            // The line number stays with the step, so errors found while playing can name it too.
            result.script.steps.push_back({lineNumber, ParseAction(parsed.value)});
        } catch (const LineError& e) {
            result.error = fmt::format("{}:{}: {}", file, lineNumber, e.what);
            result.script.steps.clear();
            return result;
        }
    }
    return result;
}

// On a failed read the script in the result has no steps and no file name; the message carries the
// name.
ScriptParseResult LoadScript(const std::string& file) {
    const Engine::ReadResult read = Engine::WholeFile::Read(file);
    if (!read.Ok()) {
        ScriptParseResult result;
        result.error = fmt::format("{}: cannot be read: {}", file, read.error);
        return result;
    }
    return ParseScript(read.Text(), file);
}

}  // namespace Game::App
