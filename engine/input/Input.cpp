/*
 * Answers each query from the current world's InputSystem and keeps no state of its own. The
 * system is looked up again on each call, so the answers follow a change of world.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {
InputSystem& State() {
    return World::Current().Service<InputSystem>();
}

const ButtonState* MouseButtonState(int button) {
    // A number outside 0 to 2 gives null, which the three mouse button queries turn into false.
    if (button < 0 || button >= kMouseButtonCount) return nullptr;
    return &State().Mouse(static_cast<MouseButton>(button));
}
}  // namespace

int Input::TouchCount() {
    // A finger that lifted this frame still counts; it leaves the list when the next frame begins.
    return static_cast<int>(State().Touches().size());
}
const Touch& Input::GetTouch(int index) {
    // A negative index becomes a huge unsigned one, so at() throws for it as well.
    return State().Touches().at(static_cast<size_t>(index));
}

bool Input::GetPointerDown() {
    return State().Pointer().button.down;
}
bool Input::GetPointerUp() {
    return State().Pointer().button.up;
}
bool Input::GetPointer() {
    return State().Pointer().button.held;
}
Vector2 Input::PointerPosition() {
    return State().Pointer().position;
}
Vector2 Input::PointerDelta() {
    // Adds up the frame's moves while pressed; hovering leaves it at zero.
    return State().Pointer().delta;
}

bool Input::GetMouseButtonDown(int button) {
    const ButtonState* b = MouseButtonState(button);
    return b && b->down;
}
bool Input::GetMouseButtonUp(int button) {
    const ButtonState* b = MouseButtonState(button);
    return b && b->up;
}
bool Input::GetMouseButton(int button) {
    const ButtonState* b = MouseButtonState(button);
    return b && b->held;
}
Vector2 Input::MousePosition() {
    return State().MousePosition();
}
Vector2 Input::MouseScrollDelta() {
    return State().MouseScrollDelta();
}

bool Input::GetKeyDown(KeyCode key) {
    return State().Key(key).down;
}
bool Input::GetKeyUp(KeyCode key) {
    return State().Key(key).up;
}
bool Input::GetKey(KeyCode key) {
    return State().Key(key).held;
}

const TwoFingerMotion& Input::TwoFingers() {
    return State().TwoFingers();
}

}  // namespace Engine
