#pragma once
// What a platform backend, a test, a script or the bot reports about the devices. Events
// are queued on the InputSystem and become input state at the start of the next frame.
// Positions are screen pixels with the origin at the lower-left corner, y up (backends
// whose windows count from the top flip y).
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
inline constexpr int kMouseButtonCount = 3;

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;  // pressed, or released
    Vector2 position{0, 0};
};

struct MouseMoveEvent {
    Vector2 position{0, 0};
};

// Wheel notches: y > 0 rolls away from the user.
struct MouseWheelEvent {
    Vector2 delta{0, 0};
};

// phase is Began (down), Moved, Ended (up) or Canceled; Stationary is no event.
struct FingerEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};
};

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};

using InputEvent =
    std::variant<MouseButtonEvent, MouseMoveEvent, MouseWheelEvent, FingerEvent, KeyEvent>;

}  // namespace Engine
