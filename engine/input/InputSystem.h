#pragma once
// The world's input: the state of the touch screen, mouse and keyboard for the current
// frame, made from the events queued since the previous frame.
//
// Queue is the one way input gets in: platform backends, tests, scripts and the bot all
// use it. Queued events are applied in order at the start of the next frame (the Input
// phase), so that "down this frame" lasts exactly one frame. A mouse button or key that
// goes down and up within one frame reports both. A touch has one phase per frame: a
// finger that lifts in the frame it touched down reads Began in that frame and Ended in
// the next (its later events wait with it).
//
// The primary pointer is the finger that touched down while nothing else was pressing,
// or the left mouse button. It stays with that finger until it lifts (further fingers
// never take it over), and while nothing presses it follows the mouse cursor.
//
// Packages that read input inside the Input phase themselves create this service before
// adding their hook, so that its hook runs first.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/input/TwoFingerTracker.h"

namespace Engine {

class World;

// Held, and went down or up during this frame.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct PointerState {
    ButtonState button;
    Vector2 position{0, 0};  // screen pixels
    Vector2 delta{0, 0};     // movement while pressed during this frame
};

class InputSystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Throws std::invalid_argument for an event no device can send (a Stationary finger,
    // KeyCode::None).
    void Queue(const InputEvent& event);

    // The window or screen, set by the platform; applies at once.
    void SetScreen(int widthPixels, int heightPixels, float dotsPerInch);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    float ScreenDpi() const { return screenDpi_; }
    // Whether the screen may dim and sleep while the game runs (the platform applies it).
    bool ScreenMaySleep() const { return screenMaySleep_; }
    void SetScreenMaySleep(bool maySleep) { screenMaySleep_ = maySleep; }

    // Touches in the order their fingers went down; ended ones stay for their last frame.
    const std::vector<Touch>& Touches() const { return touches_; }
    const PointerState& Pointer() const { return pointer_; }
    const ButtonState& Mouse(MouseButton button) const {
        return mouseButtons_.at(static_cast<std::size_t>(button));
    }
    Vector2 MousePosition() const { return mousePosition_; }
    Vector2 MouseScrollDelta() const { return scrollDelta_; }
    const ButtonState& Key(KeyCode key) const { return keys_.at(static_cast<std::size_t>(key)); }
    const TwoFingerMotion& TwoFingers() const { return twoFingers_.Motion(); }

private:
    enum class PointerSource { None, Mouse, Finger };

    void RunFrame();
    void BeginFrame();
    // False when the finger already changed phase this frame: the event waits.
    bool ApplyFinger(const FingerEvent& e);
    void Apply(const MouseButtonEvent& e);
    void Apply(const MouseMoveEvent& e);
    void Apply(const MouseWheelEvent& e);
    void Apply(const KeyEvent& e);

    void MoveMouse(Vector2 position);
    void PressPointer(PointerSource source, int fingerId, Vector2 position);
    void MovePointer(Vector2 position);
    void ReleasePointer(Vector2 position);
    bool DrivesPointer(PointerSource source, int fingerId = 0) const;
    Touch* FindTouch(int fingerId);

    World& world_;
    ConnectionId hook_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> waiting_;  // finger events held over to the next frame

    int screenWidth_ = 540;
    int screenHeight_ = 960;
    float screenDpi_ = 200;  // a 540 x 960 screen at 200 dots per inch is a 5.5-inch phone
    bool screenMaySleep_ = true;

    std::vector<Touch> touches_;
    PointerState pointer_;
    PointerSource pointerSource_ = PointerSource::None;
    int pointerFinger_ = 0;
    std::array<ButtonState, kMouseButtonCount> mouseButtons_{};
    Vector2 mousePosition_{0, 0};
    Vector2 scrollDelta_{0, 0};
    std::array<ButtonState, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    TwoFingerTracker twoFingers_;
};

}  // namespace Engine
