#pragma once
// One graphic under a screen point, as the event system's raycast reports it. The
// pointers are valid during the frame of the raycast.
#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas it draws on
    int depth = 0;             // place in its canvas's drawing order
    Vector2 screenPosition{0, 0};

    bool IsValid() const { return gameObject != nullptr; }
};

}  // namespace Engine
