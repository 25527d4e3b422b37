/*
 * Feeds script text, one JSON object per line, to ParseScript and checks the typed steps or the
 * error that comes back. Good lines go through ParseOne, which unwraps the single action so a test
 * can pick the expected variant type with std::get. Bad lines are placed inside a longer script to
 * pin the line number in the message and the rule that a failed parse yields no steps. LoadScript
 * is checked only for paths it can't read.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/lib/Script.h"

using namespace Game::App;

namespace {

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function returning void.
// After a failed parse it returns a default ScriptAction instead of indexing an empty vector; the
// caller's std::get then throws if that default holds another type.
ScriptAction ParseOne(const std::string& line) {
    const ScriptParseResult r = ParseScript(line, "s.jsonl");
    EXPECT_EQ(r.error, "") << line;
    EXPECT_EQ(r.script.steps.size(), 1u) << line;
    return r.script.steps.empty() ? ScriptAction{} : r.script.steps[0].action;
}

TEST(ScriptParse, ReadsEveryActionWithItsValues) {
    {
        // One action name gives three types, chosen by the field present: "seconds" gives
        // WaitSeconds, "frames" WaitFrames and "until" WaitForHome.
        const auto wait = std::get<WaitSeconds>(ParseOne(R"({"action":"wait","seconds":0.25})"));
        EXPECT_FLOAT_EQ(wait.seconds, 0.25f);
        EXPECT_EQ(std::get<WaitFrames>(ParseOne(R"({"action":"wait","frames":12})")).frames, 12);
        EXPECT_TRUE(
            std::holds_alternative<WaitForHome>(ParseOne(R"({"action":"wait","until":"home"})")));
    }
    {
        // Neither units nor button is given, so this also pins the defaults: canvas units and the
        // left button. 960.5 has an exact float value, so the position can be compared with plain
        // equality.
        const auto tap = std::get<PointerAction>(ParseOne(R"({"action":"tap","at":[540,960.5]})"));
        EXPECT_EQ(tap.kind, PointerKind::Tap);
        EXPECT_EQ(tap.at.position, Engine::Vector2(540, 960.5f));
        EXPECT_EQ(tap.at.units, ScriptUnits::Canvas);
        EXPECT_EQ(tap.button, Engine::MouseButton::Left);
    }
    {
        const auto press = std::get<PointerAction>(
            ParseOne(R"({"action":"press","at":[1.5,-2],"units":"world","button":"right"})"));
        EXPECT_EQ(press.kind, PointerKind::Press);
        EXPECT_EQ(press.at.units, ScriptUnits::World);
        EXPECT_EQ(press.button, Engine::MouseButton::Right);
        EXPECT_EQ(std::get<PointerAction>(ParseOne(R"({"action":"move","at":[1,2]})")).kind,
                  PointerKind::Move);
        EXPECT_EQ(std::get<PointerAction>(ParseOne(R"({"action":"release","at":[1,2]})")).kind,
                  PointerKind::Release);
    }
    {
        // A drag has a single "units" field that applies to both ends, hence the check on from and
        // to alike.
        const auto drag = std::get<DragAction>(ParseOne(
            R"({"action":"drag","from":[0,0],"to":[100,50],"seconds":0.5,"units":"world"})"));
        EXPECT_EQ(drag.to.position, Engine::Vector2(100, 50));
        EXPECT_EQ(drag.from.units, ScriptUnits::World);
        EXPECT_EQ(drag.to.units, ScriptUnits::World);
        EXPECT_FLOAT_EQ(drag.seconds, 0.5f);
    }
    EXPECT_FLOAT_EQ(std::get<WheelAction>(ParseOne(R"({"action":"wheel","notches":-1.5})")).notches,
                    -1.5f);
    const std::pair<std::string, Engine::KeyCode> keys[] = {{"Escape", Engine::KeyCode::Escape},
                                                            {"F11", Engine::KeyCode::F11},
                                                            {"Q", Engine::KeyCode::Q},
                                                            {"Alpha7", Engine::KeyCode::Alpha7}};
    for (const auto& [name, code] : keys) {
        // The raw string stops just before the key's name, and the ordinary string "\"}" closes
        // the quote and the object: for F11 the line reads {"action":"key","key":"F11"}.
        EXPECT_EQ(std::get<KeyAction>(ParseOne(R"({"action":"key","key":")" + name + "\"}")).key,
                  code);
    }
    // Pause and resume share the type PauseAction and differ only in its flag.
    EXPECT_TRUE(std::get<PauseAction>(ParseOne(R"({"action":"pause"})")).paused);
    EXPECT_FALSE(std::get<PauseAction>(ParseOne(R"({"action":"resume"})")).paused);
    EXPECT_EQ(
        std::get<ScreenshotAction>(ParseOne(R"({"action":"screenshot","file":"a/b.png"})")).file,
        "a/b.png");
    EXPECT_TRUE(std::holds_alternative<QuitAction>(ParseOne(R"({"action":"quit"})")));
}

TEST(ScriptParse, KeepsLineNumbersAndSkipsBlankLines) {
    const ScriptParseResult r =
        ParseScript("{\"action\":\"wait\",\"frames\":1}\n\n  \r\n{\"action\":\"quit\"}\r\n", "s");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.script.steps.size(), 2u);
    EXPECT_EQ(r.script.steps[0].line, 1);
    EXPECT_EQ(r.script.steps[1].line, 4);
    EXPECT_EQ(r.script.file, "s");
}

TEST(ScriptParse, NamesTheFirstBadLineAndWhatIsWrong) {
    // The first case lacks its closing brace: the line has 26 characters, so the parser reports
    // column 27, one past the end. Its expected text stops there, leaving the rest of the message
    // open. 1e30 is a valid number that breaks the range rule, while 1e999 is too large for a
    // double, and for it only the file and line are pinned. "button" is accepted on tap and press
    // but refused on move.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"action":"tap","at":[1,2])", "s.jsonl:2: not JSON: column 27: "},
        {R"([1,2])", "s.jsonl:2: a line must be a JSON object"},
        {R"({"at":[1,2]})", "s.jsonl:2: missing 'action'"},
        {R"({"action":3})", "s.jsonl:2: 'action' must be a string"},
        {R"({"action":"jump"})", "s.jsonl:2: unknown action 'jump'"},
        {R"({"action":"tap"})", "s.jsonl:2: tap needs 'at'"},
        {R"({"action":"tap","at":[1]})", "s.jsonl:2: 'at' must be [x, y]"},
        {R"({"action":"tap","at":["1",2]})", "s.jsonl:2: 'at' must be [x, y]"},
        {R"({"action":"tap","at":[1e30,1e30]})",
         "s.jsonl:2: 'at' must lie within 100000 of the origin on each axis"},
        {R"({"action":"tap","at":[1e999,0]})", "s.jsonl:2"},
        {R"({"action":"tap","at":[1,2],"speed":3})", "s.jsonl:2: tap takes no field 'speed'"},
        {R"({"action":"move","at":[1,2],"button":"left"})",
         "s.jsonl:2: move takes no field 'button'"},
        {R"({"action":"tap","at":[1,2],"units":"pixels"})",
         "s.jsonl:2: 'units' must be \"canvas\" or \"world\""},
        {R"({"action":"press","at":[1,2],"button":"middle"})",
         "s.jsonl:2: 'button' must be \"left\" or \"right\""},
        {R"({"action":"wait"})",
         "s.jsonl:2: wait needs exactly one of 'seconds', 'frames' and 'until'"},
        {R"({"action":"wait","seconds":1,"frames":2})",
         "s.jsonl:2: wait needs exactly one of 'seconds', 'frames' and 'until'"},
        {R"({"action":"wait","until":"home","frames":2})",
         "s.jsonl:2: wait needs exactly one of 'seconds', 'frames' and 'until'"},
        {R"({"action":"wait","until":"level"})", "s.jsonl:2: 'until' must be \"home\""},
        {R"({"action":"wait","seconds":-1})",
         "s.jsonl:2: 'seconds' must be between 0 and 86400 seconds"},
        {R"({"action":"wait","seconds":"1"})", "s.jsonl:2: 'seconds' must be a number"},
        {R"({"action":"wait","frames":1.5})",
         "s.jsonl:2: 'frames' must be a whole number from 0 to 100000000"},
        {R"({"action":"drag","from":[0,0],"to":[1,1]})", "s.jsonl:2: drag needs 'seconds'"},
        {R"({"action":"wheel"})", "s.jsonl:2: wheel needs 'notches'"},
        {R"({"action":"key","key":"Hyper"})", "s.jsonl:2: unknown key 'Hyper'"},
        {R"({"action":"key","key":"F13"})", "s.jsonl:2: unknown key 'F13'"},
        {R"({"action":"key","key":27})", "s.jsonl:2: 'key' must be a key name such as \"Escape\""},
        {R"({"action":"screenshot","file":""})", "s.jsonl:2: 'file' must be a file name"},
        {R"({"action":"quit","now":true})", "s.jsonl:2: quit takes no field 'now'"},
    };
    for (const auto& [line, error] : cases) {
        const ScriptParseResult r = ParseScript(
            "{\"action\":\"wait\",\"frames\":1}\n" + line + "\n{\"action\":\"jump\"}", "s.jsonl");
        // Compares only the beginning, because some expected texts are deliberately cut short.
        EXPECT_TRUE(r.error.starts_with(error)) << line << "\n  gave: " << r.error;
        EXPECT_TRUE(r.script.steps.empty()) << line;
    }
}

TEST(ScriptParse, UnreadableFileIsNamed) {
    // The two paths fail differently: the first doesn't exist, while "/tmp" exists but is a
    // directory. Both must give an error that starts with the path.
    for (const char* file : {"/nonexistent/script.jsonl", "/tmp"}) {
        const ScriptParseResult r = LoadScript(file);
        EXPECT_TRUE(r.error.starts_with(std::string(file) + ": cannot be read")) << r.error;
    }
}

}  // namespace
