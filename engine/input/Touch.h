#pragma once
// One finger on the screen as seen during one frame.
#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase {
    Began,       // the finger touched down this frame
    Moved,       // it moved this frame
    Stationary,  // it is down and did not move this frame
    Ended,       // it lifted this frame
    Canceled     // the system took it away this frame (a call, a gesture of the OS)
};

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};       // screen pixels, origin at the lower-left corner
    Vector2 deltaPosition{0, 0};  // movement since the previous frame

    bool IsHeld() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace Engine
