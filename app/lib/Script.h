#pragma once
// Automation scripts: JSON Lines, one action per line, played in order by the
// ScriptRunner. Blank lines are skipped.
//
//   {"action": "wait", "seconds": 0.5}            real seconds (or "frames": 10)
//   {"action": "wait", "until": "home"}           until the home screen takes taps
//   {"action": "tap", "at": [540, 960]}           press, a frame, release, a frame
//   {"action": "press", "at": [540, 960], "button": "right"}
//   {"action": "move", "at": [600, 900]}
//   {"action": "release", "at": [600, 900]}
//   {"action": "drag", "from": [200, 400], "to": [800, 400], "seconds": 0.5}
//   {"action": "wheel", "notches": 2}
//   {"action": "key", "key": "Escape"}            down, a frame, up, a frame
//   {"action": "pause"}  {"action": "resume"}     the application goes away and back
//   {"action": "screenshot", "file": "shots/home.png"}
//   {"action": "quit"}
//
// Positions are canvas units unless "units" is "world": the 1080 x 1920 reference
// canvas laid over the screen, x to the right and y up from the lower-left corner; world
// units go through the main camera. "button" is "left" (the finger, default) or "right"
// (the twist of the mouse's two-finger emulation).
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace Game::App {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

enum class ScriptUnits { Canvas, World };

struct ScriptPoint {
    Engine::Vector2 position{0, 0};
    ScriptUnits units = ScriptUnits::Canvas;
};

struct WaitSeconds {
    float seconds = 0;
};
struct WaitFrames {
    int frames = 0;
};
// Until the home screen has come and takes taps (said in the log when it does).
struct WaitForHome {};
enum class PointerKind { Tap, Press, Move, Release };
struct PointerAction {
    PointerKind kind = PointerKind::Tap;
    ScriptPoint at;
    Engine::MouseButton button = Engine::MouseButton::Left;
};
struct DragAction {
    ScriptPoint from, to;
    float seconds = 0;
    Engine::MouseButton button = Engine::MouseButton::Left;
};
struct WheelAction {
    float notches = 0;
};
struct KeyAction {
    Engine::KeyCode key = Engine::KeyCode::None;
};
struct PauseAction {
    bool paused = true;
};
struct ScreenshotAction {
    std::string file;
};
struct QuitAction {};

using ScriptAction =
    std::variant<WaitSeconds, WaitFrames, WaitForHome, PointerAction, DragAction, WheelAction,
                 KeyAction, PauseAction, ScreenshotAction, QuitAction>;

struct ScriptStep {
    int line = 0;  // counted from 1
    ScriptAction action;
};

struct Script {
    std::string file;  // as named on the command line, for messages
    std::vector<ScriptStep> steps;
};

struct ScriptParseResult {
    Script script;
    std::string error;  // `file:LINE: what is wrong`; empty when the whole script is good
};

// Reads the whole text; the first bad line is the error and nothing of the script is kept.
ScriptParseResult ParseScript(std::string_view text, std::string file);
// Reads the file (an unreadable file is reported as `file: what went wrong`).
ScriptParseResult LoadScript(const std::string& file);

}  // namespace Game::App
