#pragma once
// Clips the graphics below it to its rectangle: they draw only inside it and the pointer
// hits them only there. Masks nest by intersection.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class GameObject;
class RectTransform;

class RectMask2D : public Component {
public:
    RectTransform& rectTransform() const;

    // The screen rectangle that encloses this mask's rectangle.
    Rect ScreenRect() const;

    // The intersection of the enabled masks above an object (the object's own included),
    // in screen pixels; none when nothing clips it.
    static std::optional<Rect> ClipRectAt(const GameObject& object);
    // False when a mask above the object leaves the screen point outside.
    static bool PassesMasksAt(const GameObject& object, Vector2 screenPoint);

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Engine
