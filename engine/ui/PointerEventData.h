#pragma once
// What the event system knows about the primary pointer while it presses, handed to every
// pointer handler.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

struct PointerEventData {
    Vector2 position{0, 0};       // screen pixels
    Vector2 delta{0, 0};          // movement since the previous frame
    Vector2 pressPosition{0, 0};  // where the press began
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit when the press began
    Ref<GameObject> pointerDrag;      // the object that would take or takes a drag
    bool eligibleForClick = false;    // cleared once a drag takes the press over
    bool dragging = false;
    // Whether a drag waits until the pointer moved the event system's threshold;
    // a potential-drag handler may clear it to drag from the first movement.
    bool useDragThreshold = true;
};

}  // namespace Engine
