#pragma once
// What game code asks about input, in the usual game-engine style; reads the current
// world's InputSystem (see there for how events become frame state).
//
// The finger is read as the primary pointer: GetPointerDown/GetPointerUp are true in
// the one frame it pressed or lifted, GetPointer while it is held. Mouse buttons are
// 0 left, 1 right, 2 middle. A gesture reads TwoFingers() for pinch and twist, which
// covers two real fingers and the mouse's wheel and right-button drag alike.
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/TwoFingerTracker.h"

namespace Engine {

class Input {
public:
    static int TouchCount();
    // Valid until the next frame; throws std::out_of_range outside 0..TouchCount()-1.
    static const Touch& GetTouch(int index);

    static bool GetPointerDown();
    static bool GetPointerUp();
    static bool GetPointer();
    static Vector2 PointerPosition();
    static Vector2 PointerDelta();

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);

    static const TwoFingerMotion& TwoFingers();
};

}  // namespace Engine
